/*
 * Converts text to and from Windows-1250 in two passes: the first call asks for the size, the
 * second fills a string of that size. Empty text returns early, because the Win32 calls fail on a
 * length of zero.
 */
#include "device/Cp1250.h"

#include <windows.h>

namespace {
constexpr UINT kCodePage = 1250;
// Without it Windows would send a look-alike: "ñ" as "n", a full-width "１" as the digit 1.
constexpr DWORD kNoLookAlikes = WC_NO_BEST_FIT_CHARS;
}

std::string ToCp1250(std::wstring_view text) {
    if (text.empty()) return {};
    const auto length = static_cast<int>(text.size());
    // With an explicit length the count leaves out a terminating null: "abc" gives 3, and the
    // string adds its own.
    const int size = ::WideCharToMultiByte(kCodePage, kNoLookAlikes, text.data(), length, nullptr, 0, "?", nullptr);
    std::string result(static_cast<std::size_t>(size), '\0');
    ::WideCharToMultiByte(kCodePage, kNoLookAlikes, text.data(), length, result.data(), size, "?", nullptr);
    return result;
}

std::wstring FromCp1250(std::string_view text) {
    if (text.empty()) return {};
    const auto length = static_cast<int>(text.size());
    const int size = ::MultiByteToWideChar(kCodePage, 0, text.data(), length, nullptr, 0);
    std::wstring result(static_cast<std::size_t>(size), L'\0');
    ::MultiByteToWideChar(kCodePage, 0, text.data(), length, result.data(), size);
    return result;
}

std::wstring FromCp1250Pointer(const char* text) { return text ? FromCp1250(text) : std::wstring(); }

const char* StoreCp1250(std::string& storage, std::wstring_view text) {
    storage = ToCp1250(text);
    return storage.c_str();
}
