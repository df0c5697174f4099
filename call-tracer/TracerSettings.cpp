/*
 * Reads the tracer's settings from the ini in its own folder, giving each missing key a fallback
 * and turning relative paths into paths under that folder.
 */
#include "TracerSettings.h"

#include <windows.h>

namespace {

constexpr wchar_t kSection[] = L"CallTracer";

std::wstring Read(const std::wstring& file, const wchar_t* key, const wchar_t* fallback) {
    // The buffer holds 520 characters with the closing null, so a longer value comes back cut to
    // 519.
    wchar_t buffer[MAX_PATH * 2] = {};
    ::GetPrivateProfileStringW(kSection, key, fallback, buffer, static_cast<DWORD>(std::size(buffer)), file.c_str());
    return buffer;
}

bool Flag(const std::wstring& file, const wchar_t* key) {
    const std::wstring value = Read(file, key, L"0");
    // "YES" and "yes" both switch a flag on; other words, "true" among them, leave it off.
    return value == L"1" || _wcsicmp(value.c_str(), L"yes") == 0;
}

bool Relative(const std::wstring& path) {
    const bool drive = path.size() >= 2 && path[1] == L':';
    const bool root = !path.empty() && (path[0] == L'\\' || path[0] == L'/');
    return !drive && !root;
}

// Relative paths count from the tracer's folder, never from the working folder or the search path.
std::wstring Full(const std::wstring& folder, const std::wstring& path) {
    if (path.empty()) return folder;
    return Relative(path) ? folder + L"\\" + path : path;
}

}  // namespace

TracerSettings TracerSettings::Load(const std::wstring& tracerFolder) {
    const std::wstring file = tracerFolder + L"\\" + kIniName;
    TracerSettings settings;
    settings.libraryPath = Full(tracerFolder, Read(file, L"Library", kDefaultLibrary));
    // With no LogFolder key the value is empty, and Full then answers the tracer's folder itself.
    settings.logFolder = Full(tracerFolder, Read(file, L"LogFolder", L""));
    settings.mailslot = Flag(file, L"Mailslot");
    settings.writeThrough = Flag(file, L"WriteThrough");
    return settings;
}
