/*
 * Builds two deposits with one CDepositRecord, first with number and quantity, then without, and
 * checks the record's texts, its null pointers and the 32-bit word directly behind it.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "sale/DepositRecord.h"

namespace {

TEST(DepositRecordTest, TheNumberAndQuantityAreSentOnlyWithTheirSwitchAndTheWordAfterTheRecordSaysSo) {
    CDepositRecord record;
    const LBDEP_PARAMS& with = record.Build(Deposit{L"2,50 zł", Deposit::Item{L"7", L"3"}});
    // In Windows-1250 the letter ł is the single byte B3, so the amount arrives converted but
    // otherwise as typed, decimal comma included.
    EXPECT_STREQ(with.amount.text, "2,50 z\xB3");
    EXPECT_STREQ(with.number, "7");
    EXPECT_STREQ(with.quantity.text, "3");
    EXPECT_EQ(record.OptionalFields(), 1);
    // The library may read the word as a fifth field of the record.
    std::int32_t after = 0;
    std::memcpy(&after, reinterpret_cast<const char*>(&with) + sizeof(LBDEP_PARAMS), sizeof(after));
    EXPECT_EQ(after, 1);

    const LBDEP_PARAMS& without = record.Build(Deposit{L"1", std::nullopt});
    EXPECT_STREQ(without.amount.text, "1");
    EXPECT_EQ(without.number, nullptr);
    EXPECT_EQ(without.quantity.reserved, 0);
    EXPECT_EQ(without.quantity.text, nullptr);
    EXPECT_EQ(record.OptionalFields(), 0);
}

}  // namespace
