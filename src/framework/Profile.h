/*
 * Holds the two path parts from which every read and write derives its registry key. No open key
 * is kept, so the methods are const and change only the registry.
 */
#pragma once
#include <string>

namespace fw {

// The per-user profile: HKCU\Software\<company key>\<application>\<section>, value by value.
class CProfile {
public:
    CProfile(std::wstring companyKey, std::wstring application);

    int GetInt(const wchar_t* section, const wchar_t* name, int defaultValue) const;
    std::wstring GetString(const wchar_t* section, const wchar_t* name, const std::wstring& defaultValue) const;
    bool WriteInt(const wchar_t* section, const wchar_t* name, int value) const;
    bool WriteString(const wchar_t* section, const wchar_t* name, const std::wstring& value) const;

    // The path is relative to HKEY_CURRENT_USER.
    std::wstring SectionPath(const wchar_t* section) const;

private:
    std::wstring m_companyKey;
    std::wstring m_application;
};

}  // namespace fw
