#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "device/Cp1250.h"
#include "device/Utf8.h"
#include "device/Utf8ToCp1250.h"

namespace {

using Outcome = Cp1250Conversion::Outcome;

struct Converted {
    Cp1250Conversion conversion;
    std::string bytes;
};

Converted Convert(std::string_view utf8) {
    std::string out(utf8.size(), '\0');
    Converted c{Utf8ToCp1250(utf8, out.data()), {}};
    c.bytes = out.substr(0, c.conversion.length);
    return c;
}

}  // namespace

// Every character of the Basic Multilingual Plane gives the bytes that Windows' own conversion
// gives, or is refused exactly where Windows would put '?' for want of a form.
TEST(Utf8ToCp1250Test, EveryBmpCharacterGivesWindowsOwnBytesOrIsRefused) {
    int held = 0;
    for (unsigned code = 1; code < 0x10000; ++code) {
        const wchar_t wide = static_cast<wchar_t>(code);
        const bool surrogate = code >= 0xD800 && code < 0xE000;
        std::string utf8;
        if (surrogate) {  // written out as UTF-8 anyway, as a careless writer would
            utf8 = {static_cast<char>(0xE0 | (code >> 12)), static_cast<char>(0x80 | ((code >> 6) & 0x3F)),
                    static_cast<char>(0x80 | (code & 0x3F))};
            EXPECT_EQ(::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), 3, nullptr, 0), 0);
            EXPECT_EQ(Convert(utf8).conversion.outcome, Outcome::kNotUtf8) << std::hex << code;
            continue;
        }
        utf8 = ToUtf8(std::wstring_view(&wide, 1));
        const std::string windows = ToCp1250(std::wstring_view(&wide, 1));
        const bool hasForm = FromCp1250(windows) == std::wstring(1, wide);
        const Converted c = Convert(utf8);
        if (hasForm) {
            ++held;
            EXPECT_EQ(c.conversion.outcome, Outcome::kDone) << std::hex << code;
            EXPECT_EQ(c.bytes, windows) << std::hex << code;
        } else {
            EXPECT_EQ(c.conversion.outcome, Outcome::kNoForm) << std::hex << code;
            EXPECT_EQ(c.conversion.offending, utf8) << std::hex << code;
        }
    }
    EXPECT_EQ(held, 255);   // ASCII without the zero, and the whole high half
}

TEST(Utf8ToCp1250Test, RefusesWhatWindowsDoesNotTakeAsUtf8AndTheZeroFirst) {
    struct Case {
        const char* utf8;
        std::size_t size;
        Outcome outcome;
    };
    const Case cases[] = {
        {"Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87 \xE2\x82\xAC", 14, Outcome::kDone},
        {"\xC0\x80", 2, Outcome::kNotUtf8},           // overlong
        {"\xE0\x9F\xBF", 3, Outcome::kNotUtf8},       // overlong
        {"\xF0\x8F\xBF\xBF", 4, Outcome::kNotUtf8},   // overlong
        {"\xF4\x90\x80\x80", 4, Outcome::kNotUtf8},   // beyond U+10FFFF
        {"\xF5\x80\x80\x80", 4, Outcome::kNotUtf8},
        {"\x80", 1, Outcome::kNotUtf8},               // a continuation alone
        {"a\xC3", 2, Outcome::kNotUtf8},              // cut short
        {"\xE2\x98x", 3, Outcome::kNotUtf8},
        {"\xFF", 1, Outcome::kNotUtf8},
        {"\xF0\x9F\x98\x80", 4, Outcome::kNoForm},    // beyond the BMP: valid, but no form
        {"\xE2\x98\x83\xC3", 4, Outcome::kNotUtf8},   // bad UTF-8 later wins over a character without a form
        {"\xC3 a\0b", 5, Outcome::kZero},             // a zero wins over everything
    };
    for (const Case& c : cases) {
        const std::string_view utf8(c.utf8, c.size);
        EXPECT_EQ(Convert(utf8).conversion.outcome, c.outcome) << c.utf8;
        if (c.outcome == Outcome::kZero) continue;
        const int wide = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
        EXPECT_EQ(wide == 0, c.outcome == Outcome::kNotUtf8) << c.utf8;
    }
    EXPECT_EQ(Convert("Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87").bytes, "Za\xBF\xF3\xB3\xE6");
    EXPECT_EQ(Convert("\xF0\x9F\x98\x80!").conversion.offending, "\xF0\x9F\x98\x80");
}
