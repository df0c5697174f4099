/*
 * Converts text between UTF-16, UTF-8 and Windows-1250, with UTF-16 as the middle step for
 * Windows-1250 input that is not plain ASCII.
 */
#include "device/Utf8.h"

#include <windows.h>

#include "device/Cp1250.h"

std::string ToUtf8(std::wstring_view text) {
    // The Windows call rejects a length of zero, so empty text is answered here.
    if (text.empty()) return {};
    const auto length = static_cast<int>(text.size());
    // The first call only measures: "ł" is one UTF-16 unit but two UTF-8 bytes. With an explicit
    // length no terminating zero is counted or written.
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), length, utf8.data(), size, nullptr, nullptr);
    return utf8;
}

std::wstring FromUtf8(std::string_view utf8) {
    if (utf8.empty()) return {};
    const auto length = static_cast<int>(utf8.size());
    const int size = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, nullptr, 0);
    std::wstring text(static_cast<std::size_t>(size), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, text.data(), size);
    return text;
}

std::string Cp1250ToUtf8(std::string_view cp1250) {
    // Most texts are plain ASCII, the same bytes in both code pages: no conversion needed.
    bool ascii = true;
    for (const char c : cp1250) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if (ascii) return std::string(cp1250);
    return ToUtf8(FromCp1250(cp1250));
}
