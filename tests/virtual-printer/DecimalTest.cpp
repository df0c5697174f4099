/*
 * Checks how amount texts are read and how products, percentages and included VAT are rounded,
 * with no value given where a text or a result cannot be taken.
 */
#include <gtest/gtest.h>

#include "values/Decimal.h"

TEST(DecimalTest, ReadsOnlyPlainAmountsWithADot) {
    struct Case {
        const char* text;
        int places;
        const char* read;   // null: not an amount
    };
    // Decimals beyond the places allowed are refused, not rounded: "1.234" fails with 2 places but
    // reads with 3, and Format(2) then shortens it to 1.23. Ten digits are too many.
    for (const Case& c : {Case{"12", 2, "12.00"}, Case{"1.20", 2, "1.20"}, Case{"0.5", 2, "0.50"}, Case{"1.234", 3, "1.23"},
                          Case{"1.234", 2, nullptr}, Case{"1,20", 2, nullptr}, Case{"", 2, nullptr}, Case{"-1", 2, nullptr},
                          Case{" 1", 2, nullptr}, Case{"1 ", 2, nullptr}, Case{"12.", 2, nullptr}, Case{".5", 2, nullptr},
                          Case{"abc", 2, nullptr}, Case{"1234567890", 2, nullptr}}) {
        SCOPED_TRACE(c.text);
        const auto value = CDecimal::Parse(c.text, c.places);
        ASSERT_EQ(value.has_value(), c.read != nullptr);
        if (value) {
            EXPECT_EQ(value->Format(2), c.read);
        }
    }
    EXPECT_FALSE(CDecimal::Parse(nullptr, 2));
}

TEST(DecimalTest, ProductsAndSharesRoundHalfUpToTheGrosz) {
    const auto parse = [](const char* text) { return *CDecimal::Parse(text, 3); };
    EXPECT_EQ(parse("10").Times(parse("1.20"), 2)->Format(2), "12.00");
    EXPECT_EQ(parse("0.333").Times(parse("0.15"), 2)->Format(2), "0.05");   // 0.04995
    EXPECT_EQ(parse("1.5").Times(parse("0.01"), 2)->Format(2), "0.02");     // 0.015
    EXPECT_EQ(parse("12").PercentOf(parse("10"), 2)->Format(2), "1.20");
    // The VAT contained in 12.00 at 23% is 12 * 23 / 123 = 2.2439, so 2.24.
    EXPECT_EQ(parse("12").VatIncluded(parse("23")).Format(2), "2.24");
    EXPECT_EQ(parse("999999999").Times(parse("999999999"), 2), std::nullopt);
    // Beyond 64 bits in between, exact in the end.
    EXPECT_EQ(MulDiv(3'000'000'000'000, 4'000'000'000'000, 6'000'000'000'000), 2'000'000'000'000);
}
