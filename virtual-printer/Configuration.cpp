/*
 * Turns the ini file's texts into a Configuration and finds the folder that holds the file. Load
 * gets its values through ReadText, which also writes a missing key's default into the file, and
 * ReadFlag builds on it for the fault switches.
 */
#include "Configuration.h"

#include <windows.h>

#include <cwchar>

namespace {

constexpr wchar_t kSection[] = L"VirtualPrinter";
constexpr wchar_t kFaultSection[] = L"Faults";

std::wstring ReadText(const std::wstring& file, const wchar_t* section, const wchar_t* key, const wchar_t* fallback) {
    wchar_t buffer[256] = {};
    // The \x01 default marks a missing key. A key that is present but empty gives an empty text,
    // and its line in the file stays as it is.
    const DWORD length = ::GetPrivateProfileStringW(section, key, L"\x01", buffer, 256, file.c_str());
    if (length == 1 && buffer[0] == L'\x01') {
        ::WritePrivateProfileStringW(section, key, fallback, file.c_str());
        return fallback;
    }
    return buffer;
}

bool ReadFlag(const std::wstring& file, const wchar_t* key) {
    const std::wstring text = ReadText(file, kFaultSection, key, L"0");
    // Any other text, an empty one included, leaves the fault off.
    return text == L"1" || _wcsicmp(text.c_str(), L"yes") == 0 || _wcsicmp(text.c_str(), L"tak") == 0;
}

}  // namespace

Configuration CConfiguration::Load(const std::wstring& folder) {
    const std::wstring file = folder + L"\\BrivantServiceLibrary.ini";
    Configuration config;
    config.port = ReadText(file, kSection, L"Port", L"COM1");
    const std::wstring baud = ReadText(file, kSection, L"BaudRate", L"9600");
    // wcstol stops at the first character that is no digit: "19200 baud" gives 19200, and a text
    // without a leading number gives 0.
    config.baudRate = static_cast<int>(std::wcstol(baud.c_str(), nullptr, 10));
    const std::wstring commandSet = ReadText(file, kSection, L"CommandSet", L"current");
    config.olderCommandSet = _wcsicmp(commandSet.c_str(), L"older") == 0;
    config.faultNoAnswer = ReadFlag(file, L"NoAnswer");
    config.faultPaperOut = ReadFlag(file, L"PaperOut");
    config.faultLbserm25 = ReadFlag(file, L"LbsermMinus25");
    return config;
}

std::wstring LibraryHomeFolder() {
    wchar_t buffer[MAX_PATH] = {};
    const DWORD fromEnvironment = ::GetEnvironmentVariableW(L"BRIVANT_VP_HOME", buffer, MAX_PATH);
    // Zero means unset or empty. A path too long for the buffer returns the size it needs, at
    // least MAX_PATH, and falls through to the module's folder.
    if (fromEnvironment > 0 && fromEnvironment < MAX_PATH) return buffer;
    // Found by the address of this function, since a null handle would name the program's folder
    // instead of the library's. The reference count stays unchanged, so there is nothing to
    // release.
    HMODULE self = nullptr;
    ::GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                         reinterpret_cast<LPCWSTR>(&LibraryHomeFolder), &self);
    const DWORD length = ::GetModuleFileNameW(self, buffer, MAX_PATH);
    std::wstring path(buffer, length);
    const auto slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring(L".") : path.substr(0, slash);
}
