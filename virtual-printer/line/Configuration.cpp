/*
 * Turns the ini's text into a Configuration. Load fetches each key through ReadText, which writes
 * missing keys back as it goes, then interprets the text. A line delay or clock offset that fails
 * its check keeps the value of `previous` and adds a message to `refused`. SwitchesOf extracts the
 * faults and the delay from the result, and LibraryHomeFolder yields a folder that Load can take.
 */
#include "line/Configuration.h"

#include <windows.h>

#include <cerrno>
#include <cwchar>
#include <optional>

#include "values/DateTime.h"
#include "device/CenturyYear.h"

namespace {

std::wstring ReadText(const std::wstring& file, const wchar_t* section, const wchar_t* key, const wchar_t* fallback) {
    wchar_t buffer[256] = {};
    // The \x01 default tells a missing key from one that is present but empty; the empty one comes
    // back as empty text and is not overwritten. Values over 255 characters are cut to the buffer.
    const DWORD length = ::GetPrivateProfileStringW(section, key, L"\x01", buffer, 256, file.c_str());
    if (length == 1 && buffer[0] == L'\x01') {
        ::WritePrivateProfileStringW(section, key, fallback, file.c_str());
        return fallback;
    }
    return buffer;
}

bool ReadFlag(const std::wstring& file, const wchar_t* key) {
    const std::wstring text = ReadText(file, ini::kFaults, key, L"0");
    // Other text, such as "true", reads as off and is not reported in `refused`.
    return text == L"1" || _wcsicmp(text.c_str(), L"yes") == 0 || _wcsicmp(text.c_str(), L"tak") == 0;
}

std::optional<long long> WholeNumber(const std::wstring& text) {
    if (text.empty()) return std::nullopt;
    wchar_t* end = nullptr;
    errno = 0;
    const long long value = std::wcstoll(text.c_str(), &end, 10);
    // The whole text must be a number: "250" passes, "250ms" stops at the m, and a value too large
    // for long long sets errno.
    if (errno != 0 || *end != L'\0' || end == text.c_str()) return std::nullopt;
    return value;
}

// A clock beyond the years of the printer's year byte could not be shown.
bool ClockShowable(long long offset) {
    // About 3.16 billion seconds either way: a coarse bound that keeps extreme offsets out of
    // PrinterNow before the year itself is tested.
    constexpr long long kCentury = 100LL * 366 * 24 * 3600;
    if (offset < -kCentury || offset > kCentury) return false;
    const int year = PrinterNow(offset).year;
    return IsCenturyYear(year);
}

}  // namespace

Configuration CConfiguration::Load(const std::wstring& folder, const Configuration& previous) {
    const std::wstring file = Path(folder);
    Configuration config;
    config.port = ReadText(file, ini::kPrinter, L"Port", L"COM1");
    const std::wstring baud = ReadText(file, ini::kPrinter, L"BaudRate", L"9600");
    config.baudRate = static_cast<int>(std::wcstol(baud.c_str(), nullptr, 10));
    const std::wstring commandSet = ReadText(file, ini::kPrinter, L"CommandSet", L"current");
    config.olderCommandSet = _wcsicmp(commandSet.c_str(), L"older") == 0;
    config.faultNoAnswer = ReadFlag(file, ini::kNoAnswer);
    config.faultPaperOut = ReadFlag(file, ini::kPaperOut);
    config.faultCoverOpen = ReadFlag(file, ini::kCoverOpen);
    config.faultLbserm25 = ReadFlag(file, L"LbsermMinus25");
    config.panel = ReadText(file, ini::kPrinter, ini::kPanel, L"0") == L"1";

    const std::wstring delay = ReadText(file, ini::kFaults, ini::kLineDelay, L"0");
    const auto delayMs = WholeNumber(delay);
    // Both ends are included: 10000 is taken, while 10001 or -1 keeps the previous delay.
    if (delayMs && *delayMs >= 0 && *delayMs <= ini::kMaxLineDelayMs) {
        config.lineDelayMs = static_cast<int>(*delayMs);
    } else {
        config.lineDelayMs = previous.lineDelayMs;
        config.refused.push_back(std::wstring(ini::kLineDelay) + L"=" + delay + L": oczekiwano milisekund od 0 do " +
                                 std::to_wstring(ini::kMaxLineDelayMs) + L"; obowiązuje " + std::to_wstring(previous.lineDelayMs));
    }
    const std::wstring offset = ReadText(file, ini::kPrinter, ini::kClockOffset, L"0");
    const auto offsetSeconds = WholeNumber(offset);
    if (offsetSeconds && ClockShowable(*offsetSeconds)) {
        config.clockOffsetSeconds = *offsetSeconds;
    } else {
        config.clockOffsetSeconds = previous.clockOffsetSeconds;
        config.refused.push_back(std::wstring(ini::kClockOffset) + L"=" + offset +
                                 L": oczekiwano sekund, o które zegar drukarki odbiega od komputera, w latach " +
                                 std::to_wstring(kEarliestCenturyYear) + L"-" + std::to_wstring(kLatestCenturyYear) + L"; obowiązuje " +
                                 std::to_wstring(previous.clockOffsetSeconds));
    }
    return config;
}

Switches SwitchesOf(const Configuration& config) {
    // Filled by position, so the order must follow the members of Switches; two swapped bools
    // would still compile.
    return {config.faultPaperOut, config.faultCoverOpen, config.faultNoAnswer, config.faultLbserm25, config.lineDelayMs};
}

std::wstring LibraryHomeFolder() {
    wchar_t buffer[MAX_PATH] = {};
    const DWORD fromEnvironment = ::GetEnvironmentVariableW(L"BRIVANT_VP_HOME", buffer, MAX_PATH);
    // A result of MAX_PATH or more is the size needed, not a copied length. That case and an unset
    // variable both fall through to the module's folder.
    if (fromEnvironment > 0 && fromEnvironment < MAX_PATH) return buffer;
    // The function's own address finds the module that contains it, which for a DLL is not the
    // program's executable. The reference count is unchanged, so there is nothing to free.
    HMODULE self = nullptr;
    ::GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                         reinterpret_cast<LPCWSTR>(&LibraryHomeFolder), &self);
    const DWORD length = ::GetModuleFileNameW(self, buffer, MAX_PATH);
    std::wstring path(buffer, length);
    const auto slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring(L".") : path.substr(0, slash);
}
