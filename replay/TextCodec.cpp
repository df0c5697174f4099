#include "TextCodec.h"

#include <windows.h>

#include "device/Cp1250.h"
#include "device/Utf8.h"

bool Cp1250FromUtf8(std::string_view utf8, std::string& cp1250, std::string& error) {
    cp1250.clear();
    if (utf8.empty()) return true;
    if (utf8.find('\0') != std::string_view::npos) {
        error = "holds a zero character, which would end the text there";
        return false;
    }
    // Plain ASCII is the same bytes in both.
    bool ascii = true;
    for (const char c : utf8) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if (ascii) {
        cp1250.assign(utf8);
        return true;
    }
    const auto length = static_cast<int>(utf8.size());
    const int size = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), length, nullptr, 0);
    if (size <= 0) {
        error = "is not valid UTF-8";
        return false;
    }
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), length, wide.data(), size);
    cp1250 = ToCp1250(wide);
    // A character without a Windows-1250 form came out as '?': find the first one to name it.
    if (FromCp1250(cp1250) != wide) {
        for (std::size_t i = 0; i < wide.size(); ++i) {
            const std::wstring one(1, wide[i]);
            if (wide[i] != L'?' && ToCp1250(one) == "?") {
                const bool pair = i + 1 < wide.size() && wide[i] >= 0xD800 && wide[i] < 0xDC00;
                error = "holds \"" + ToUtf8(std::wstring_view(wide).substr(i, pair ? 2 : 1)) +
                        "\", which Windows-1250 cannot hold";
                return false;
            }
        }
        error = "holds a character that Windows-1250 cannot hold";
        return false;
    }
    return true;
}
