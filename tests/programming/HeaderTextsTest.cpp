/*
 * Tests the header builder without a dialog: wide text must come out as Windows-1250 with a
 * carriage return for each line break, and register and cashier as null while their part is off.
 */
#include <gtest/gtest.h>

#include <string>

#include "programming/HeaderTexts.h"

namespace {

TEST(HeaderTextsTest, EachTypedLineBreakBecomesOneCarriageReturn) {
    struct Case {
        const wchar_t* typed;
        const char* sent;
    };
    const Case cases[] = {
        {L"", ""}, {L"Sklep", "Sklep"}, {L"Sklep\r\nŁódź", "Sklep\r\xA3\xF3" "d\x9F"}, {L"a\r\n\r\nb\n", "a\r\rb"},
    };
    // One builder serves all cases, so a shorter text must not keep leftovers of a longer one.
    CHeaderTexts texts;
    for (const Case& c : cases) EXPECT_STREQ(texts.Build(c.typed, std::nullopt).header, c.sent);
}

TEST(HeaderTextsTest, RegisterAndCashierOnlyWhileTheirPartIsOn) {
    CHeaderTexts texts;
    HeaderArguments on = texts.Build(L"h", RegisterAndCashier{L"kas1", L"kasjer ł"});
    EXPECT_STREQ(on.registerNo, "kas1");
    EXPECT_STREQ(on.cashier, "kasjer \xB3");
    HeaderArguments off = texts.Build(L"h", std::nullopt);
    EXPECT_EQ(off.registerNo, nullptr);
    EXPECT_EQ(off.cashier, nullptr);
}

}  // namespace
