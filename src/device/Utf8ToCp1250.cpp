#include "device/Utf8ToCp1250.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace {

// The characters of the bytes 0x80-0xFF, as Windows' code page 1250 has them; the five bytes
// that the code page leaves free (0x81, 0x83, 0x88, 0x90, 0x98) stand for the C1 controls of the
// same number, as Windows converts them both ways.
constexpr char16_t kHighHalf[128] = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021, 0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// Most of the high half lies below U+0300: looked up directly; the punctuation above it by search.
constexpr char16_t kDirectBelow = 0x0300;
constexpr auto kDirect = [] {
    std::array<std::uint8_t, kDirectBelow> bytes{};
    for (std::size_t i = 0; i < 128; ++i)
        if (kHighHalf[i] < kDirectBelow) bytes[kHighHalf[i]] = static_cast<std::uint8_t>(0x80 + i);
    return bytes;
}();

// The byte for `code`, or 0 when Windows-1250 has none (code is never below 0x80 here).
std::uint8_t ByteOf(char32_t code) {
    if (code < kDirectBelow) return kDirect[code];
    for (std::size_t i = 0; i < 128; ++i)
        if (kHighHalf[i] == code) return static_cast<std::uint8_t>(0x80 + i);
    return 0;
}

// Decodes the character that starts at `at` (not ASCII), strictly; its length, or 0 when it is
// not UTF-8.
std::size_t Decode(std::string_view utf8, std::size_t at, char32_t& code) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(utf8[i]); };
    const std::uint8_t lead = byte(at);
    std::size_t length;
    char32_t least;
    if (lead >= 0xC2 && lead <= 0xDF) length = 2, least = 0x80, code = lead & 0x1Fu;
    else if (lead >= 0xE0 && lead <= 0xEF) length = 3, least = 0x800, code = lead & 0x0Fu;
    else if (lead >= 0xF0 && lead <= 0xF4) length = 4, least = 0x10000, code = lead & 0x07u;
    else return 0;
    if (utf8.size() - at < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
        code = code << 6 | (byte(at + i) & 0x3Fu);
    }
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code < 0xE000)) return 0;
    return length;
}

}  // namespace

Cp1250Conversion Utf8ToCp1250From(std::string_view utf8, char* out, std::size_t at) {
    Cp1250Conversion result;
    if (std::memchr(utf8.data() + at, 0, utf8.size() - at) != nullptr) {
        result.outcome = Cp1250Conversion::Outcome::kZero;
        return result;
    }
    std::size_t written = at;
    while (at < utf8.size()) {
        const char c = utf8[at];
        if (static_cast<std::uint8_t>(c) < 0x80) {
            out[written++] = c;
            ++at;
            continue;
        }
        char32_t code = 0;
        const std::size_t length = Decode(utf8, at, code);
        if (length == 0) {
            result.outcome = Cp1250Conversion::Outcome::kNotUtf8;
            return result;
        }
        // The first character without a form is named, once the rest is known to be UTF-8.
        const std::uint8_t byte = ByteOf(code);
        if (byte == 0 && result.outcome == Cp1250Conversion::Outcome::kDone) {
            result.outcome = Cp1250Conversion::Outcome::kNoForm;
            result.offending = utf8.substr(at, length);
        }
        out[written++] = static_cast<char>(byte);
        at += length;
    }
    if (result.outcome == Cp1250Conversion::Outcome::kDone) result.length = written;
    return result;
}
