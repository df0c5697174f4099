/*
 * Tests the builder of the LBSETPTU record without a dialog, from a VatRates value to the fields
 * of the finished record. Several tests call Build repeatedly on one object, because what an
 * earlier call left behind must either be replaced or, for the date, deliberately kept.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "programming/VatRatesRecord.h"

namespace {

std::vector<std::string> Entries(const LBSETPTU_PARAMS& p) {
    std::vector<std::string> texts;
    // Each entry becomes "reserved:text", so one comparison covers both fields and shows null
    // apart from an empty text.
    for (std::size_t i = 0; i < CVatRatesRecord::kRateCount; ++i)
        texts.push_back(std::to_string(p.rates[i].reserved) + ":" + (p.rates[i].text ? p.rates[i].text : "<null>"));
    return texts;
}

// Date and register part stay empty, so a test fills in only what it checks.
VatRates Rates(std::vector<std::optional<std::wstring>> rates) { return VatRates{std::move(rates), {}, {}}; }

TEST(VatRatesRecordTest, RatesInUseFirstExemptAsTheMarkerAndTheRestNull) {
    CVatRatesRecord record;
    LBSETPTU_PARAMS* p = record.Build(Rates({L"7.00", L"8,00", std::nullopt}));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->count, 3);
    EXPECT_EQ(Entries(*p), (std::vector<std::string>{"0:7.00", "0:8,00", "0:100", "0:<null>", "0:<null>", "0:<null>",
                                                     "0:<null>"}));

    p = record.Build(Rates({L"a", L"b", L"c", L"d", L"e", std::nullopt, L"g"}));
    EXPECT_EQ(p->count, 7);
    EXPECT_EQ(Entries(*p), (std::vector<std::string>{"0:a", "0:b", "0:c", "0:d", "0:e", "0:100", "0:g"}));
    // Going from seven rates to one must clear the old entries; otherwise "b" would still stand in
    // the second.
    p = record.Build(Rates({L"x"}));
    EXPECT_EQ(Entries(*p)[1], "0:<null>");
}

TEST(VatRatesRecordTest, RegisterAndCashierInWindows1250OrNull) {
    CVatRatesRecord record;
    VatRates setting = Rates({L"1"});
    setting.registerAndCashier = RegisterAndCashier{L"kas1", L"Łucja"};
    LBSETPTU_PARAMS* p = record.Build(setting);
    EXPECT_STREQ(p->registerNo, "kas1");
    EXPECT_STREQ(p->cashier, "\xA3ucja");
    setting.registerAndCashier.reset();
    p = record.Build(setting);
    EXPECT_EQ(p->registerNo, nullptr);
    EXPECT_EQ(p->cashier, nullptr);
}

TEST(VatRatesRecordTest, TheYearTravelsWithinItsCentury) {
    struct Case {
        int year;
        std::uint8_t byte;
    };
    // The values sit at both ends of the range and at the change of century: 1999 gives 99 and
    // 2000 gives 0.
    for (const Case c : {Case{1950, 50}, Case{1999, 99}, Case{2000, 0}, Case{2024, 24}, Case{2049, 49}}) {
        CVatRatesRecord record;
        VatRates setting = Rates({L"1"});
        setting.date = CalendarDate{c.year, 12, 31};
        const LBSETPTU_PARAMS* p = record.Build(setting);
        ASSERT_NE(p, nullptr) << c.year;
        EXPECT_EQ(p->dateFlag, 1);
        EXPECT_EQ(p->year, c.byte) << c.year;
        EXPECT_EQ(p->month, 12);
        EXPECT_EQ(p->day, 31);
    }
}

// A date the record cannot hold sends nothing, and a record the library may still hold stays as it was.
TEST(VatRatesRecordTest, AYearOutsideTheCenturyBuildsNothingAndChangesNothing) {
    CVatRatesRecord record;
    VatRates sent = Rates({L"7.00", std::nullopt});
    sent.date = CalendarDate{2024, 5, 6};
    sent.registerAndCashier = RegisterAndCashier{L"kas1", L"kasjer2"};
    // The record is copied by value because a later Build may rewrite the one behind the pointer.
    const LBSETPTU_PARAMS before = *record.Build(sent);

    // 1949 and 2050 lie just outside the range; null is the sign that nothing may be sent.
    for (const int year : {0, 1949, 2050}) {
        VatRates refused = Rates({L"9"});
        refused.date = CalendarDate{year, 1, 1};
        EXPECT_EQ(record.Build(refused), nullptr) << year;
    }
    const LBSETPTU_PARAMS* after = record.Build(Rates({L"7.00", std::nullopt}));
    // Without a date the flag is clear and the bytes keep the last date sent.
    EXPECT_EQ(after->dateFlag, 0);
    // The bytes are still those of 2024-05-06, so the three refused years wrote nothing to the
    // record.
    EXPECT_EQ(after->year, before.year);
    EXPECT_EQ(after->month, before.month);
    EXPECT_EQ(after->day, before.day);
    EXPECT_EQ(Entries(*after)[0], "0:7.00");
}

}  // namespace
