/*
 * Reads and writes integers and strings in the current user's registry hive. Each read or write
 * builds its section path, opens the key through OpenSection and lets CRegKey close it on return,
 * so no key stays open between calls. Reads fall back to the caller's default when the key or
 * value is missing or has another type; writes report failure as false.
 */
#include "framework/Profile.h"

#include <windows.h>

#include <vector>

#include "framework/UniqueHandle.h"

namespace fw {
namespace {

// Reading leaves a missing section missing, while writing creates it along with any missing parent
// keys. Failure gives an empty CRegKey, which the callers test.
CRegKey OpenSection(const std::wstring& path, bool create) {
    HKEY key = nullptr;
    const LONG status = create ? ::RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0,
                                                   KEY_WRITE | KEY_READ, nullptr, &key, nullptr)
                               : ::RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key);
    return CRegKey(status == ERROR_SUCCESS ? key : nullptr);
}

}  // namespace

CProfile::CProfile(std::wstring companyKey, std::wstring application)
    : m_companyKey(std::move(companyKey)), m_application(std::move(application)) {}

std::wstring CProfile::SectionPath(const wchar_t* section) const {
    return L"Software\\" + m_companyKey + L"\\" + m_application + L"\\" + section;
}

int CProfile::GetInt(const wchar_t* section, const wchar_t* name, int defaultValue) const {
    const CRegKey key = OpenSection(SectionPath(section), false);
    if (!key) return defaultValue;
    DWORD type = 0;
    DWORD value = 0;
    DWORD size = sizeof(value);
    // A value longer than four bytes fails with ERROR_MORE_DATA, so it yields the default too.
    if (::RegQueryValueExW(key.get(), name, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size) != ERROR_SUCCESS ||
        type != REG_DWORD)
        return defaultValue;
    return static_cast<int>(value);
}

std::wstring CProfile::GetString(const wchar_t* section, const wchar_t* name, const std::wstring& defaultValue) const {
    const CRegKey key = OpenSection(SectionPath(section), false);
    if (!key) return defaultValue;
    DWORD type = 0;
    DWORD size = 0;
    if (::RegQueryValueExW(key.get(), name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS || type != REG_SZ)
        return defaultValue;
    // One zeroed character more than the stored size ends a value saved without its terminator: 8
    // bytes for "abc" give 4 + 1 = 5 characters.
    std::vector<wchar_t> buffer(size / sizeof(wchar_t) + 1, L'\0');
    if (::RegQueryValueExW(key.get(), name, nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()), &size) !=
        ERROR_SUCCESS)
        return defaultValue;
    return std::wstring(buffer.data());
}

bool CProfile::WriteInt(const wchar_t* section, const wchar_t* name, int value) const {
    const CRegKey key = OpenSection(SectionPath(section), true);
    // -1 is stored as 0xFFFFFFFF, and the cast in GetInt turns it back into -1.
    const auto data = static_cast<DWORD>(value);
    return key && ::RegSetValueExW(key.get(), name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&data),
                                   sizeof(data)) == ERROR_SUCCESS;
}

bool CProfile::WriteString(const wchar_t* section, const wchar_t* name, const std::wstring& value) const {
    const CRegKey key = OpenSection(SectionPath(section), true);
    // REG_SZ sizes are in bytes and include the terminator: "abc" takes (3 + 1) * 2 = 8.
    const auto bytes = static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t));
    return key && ::RegSetValueExW(key.get(), name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                                   bytes) == ERROR_SUCCESS;
}

}  // namespace fw
