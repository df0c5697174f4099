/*
 * Pins how decimal text is read: leading blanks and one sign are accepted, reading stops at the
 * first non-digit, no digits give no value, and too large a number gives INT_MAX.
 */
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

#include "device/ScanDecimal.h"

TEST(ScanDecimalTest, ReadsAsPercentDDoes) {
    struct Case {
        const wchar_t* text;
        std::optional<int> value;
    };
    for (const Case& c : {Case{L"9600", 9600}, Case{L"  42abc", 42}, Case{L"-7", -7}, Case{L"+3", 3},
                          Case{L"", std::nullopt}, Case{L"abc", std::nullopt}, Case{L"- 5", std::nullopt},
                          Case{L"99999999999", INT_MAX}}) {
        EXPECT_EQ(ScanDecimal(c.text), c.value) << testing::PrintToString(std::wstring(c.text));
    }
}
