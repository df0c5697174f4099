/*
 * Checks how COlderTransactionEndRecord turns an OlderTransactionEnd into the flags, counts and
 * texts of an O_LBTRXEND_PARAMS. A builder keeps its record between builds, so a fresh one, a
 * fully filled one and a reused one are tested apart. The Text helpers join a reserved word and
 * its text into one string, so one comparison covers both.
 */
#include <gtest/gtest.h>

#include <string>

#include "sale/OlderTransactionEndRecord.h"

namespace {

// A std::string must not be constructed from a null pointer, so null gets a visible marker of its
// own that also differs from an empty text.
std::string Text(const char* text) { return text ? text : "<null>"; }
std::string Text(const LB_VALUE& value) { return std::to_string(value.reserved) + ":" + Text(value.text); }

// The amounts all differ, so a value that lands in another part's field fails the comparison. The
// discount is a rate with isDiscount false, which gives kind 2.
OlderTransactionEnd EveryPartOn() {
    OlderTransactionEnd end;
    end.code = L"12A";
    end.lines = {L"Linia ł", L"Linia 2"};
    end.card = NamedPayment{L"Karta", L"1.00"};
    end.cheque = NamedPayment{L"Czek", L"2.00"};
    end.voucher = NamedPayment{L"Bon", L"3.00"};
    end.total = L"12.00";
    end.discount = RateDiscount{false, L"5.5"};
    end.paid = L"20";
    end.depositTaken = L"5.00";
    end.depositReturned = L"6.00";
    end.change = L"8";
    return end;
}

// Null pointers can be expected only from a builder that has not sent these parts before; after
// that the earlier texts remain.
TEST(OlderTransactionEndRecordTest, AFirstBuildWithEveryPartOffLeavesItsPointersNull) {
    OlderTransactionEnd end;
    end.code = L"Kód";
    end.total = L"12.00";
    COlderTransactionEndRecord record;
    const O_LBTRXEND_PARAMS& p = record.Build(end);
    EXPECT_EQ(p.lineCount, 0);
    EXPECT_EQ(p.fixed1, 0);
    EXPECT_EQ(p.fixed2, 1);
    EXPECT_EQ(p.discountKind, 0);
    for (const std::uint8_t flag : {p.hasPaid, p.hasCard, p.hasCheque, p.hasVoucher, p.hasDepositTaken,
                                    p.hasDepositReturned, p.hasChange})
        EXPECT_EQ(flag, 0);
    // The literal is split because d is also a hex digit and would otherwise become part of the
    // \xF3 escape.
    EXPECT_EQ(Text(p.code), "K\xF3" "d");
    EXPECT_EQ(Text(p.total), "0:12.00");
    EXPECT_EQ(p.lines, nullptr);
    for (const char* name : {p.cardName, p.chequeName, p.voucherName}) EXPECT_EQ(name, nullptr);
    for (const LB_VALUE* value : {&p.discountValue, &p.paid, &p.cardAmount, &p.chequeAmount, &p.voucherAmount,
                                  &p.depositTakenAmount, &p.depositReturnedAmount, &p.change})
        EXPECT_EQ(Text(*value), "0:<null>");
}

TEST(OlderTransactionEndRecordTest, EveryPartOnSetsItsFlagAndTexts) {
    COlderTransactionEndRecord record;
    const O_LBTRXEND_PARAMS& p = record.Build(EveryPartOn());
    EXPECT_EQ(p.lineCount, 2);
    EXPECT_EQ(p.discountKind, 2);   // a surcharge rate
    for (const std::uint8_t flag : {p.hasPaid, p.hasCard, p.hasCheque, p.hasVoucher, p.hasDepositTaken,
                                    p.hasDepositReturned, p.hasChange})
        EXPECT_EQ(flag, 1);
    ASSERT_NE(p.lines, nullptr);
    EXPECT_EQ(Text(p.lines[0]), "Linia \xB3");
    EXPECT_EQ(Text(p.lines[1]), "Linia 2");
    EXPECT_EQ(Text(p.cardName) + Text(p.chequeName) + Text(p.voucherName), "KartaCzekBon");
    EXPECT_EQ(Text(p.cardAmount) + " " + Text(p.chequeAmount) + " " + Text(p.voucherAmount), "0:1.00 0:2.00 0:3.00");
    EXPECT_EQ(Text(p.discountValue), "0:5.5");
    EXPECT_EQ(Text(p.paid) + " " + Text(p.change), "0:20 0:8");
    EXPECT_EQ(Text(p.depositTakenAmount) + " " + Text(p.depositReturnedAmount), "0:5.00 0:6.00");

    // Only isDiscount changes, so the rate goes from kind 2 to kind 1; kind 0 is left for an end
    // without a discount.
    OlderTransactionEnd discount = EveryPartOn();
    discount.discount->isDiscount = true;
    EXPECT_EQ(record.Build(discount).discountKind, 1);
}

// The library reads a part's texts only while its flag is set; until then they stay as sent.
TEST(OlderTransactionEndRecordTest, APartSwitchedOffKeepsTheTextsOfTheLastBuildThatSentIt) {
    COlderTransactionEndRecord record;
    record.Build(EveryPartOn());
    OlderTransactionEnd off;
    off.code = L"1";
    off.total = L"2";
    // Taken as a non-const reference because the test writes into the reserved words below. It is
    // also read after the next Build, which therefore has to fill the same record.
    O_LBTRXEND_PARAMS& p = record.Build(off);
    EXPECT_EQ(p.lineCount, 0);
    EXPECT_EQ(p.hasCard, 0);
    EXPECT_EQ(p.discountKind, 0);
    ASSERT_NE(p.lines, nullptr);
    EXPECT_EQ(Text(p.lines[1]), "Linia 2");
    EXPECT_EQ(Text(p.cardName), "Karta");
    EXPECT_EQ(Text(p.change), "0:8");

    // A later build with fewer lines leaves the further entries as they were; the reserved
    // words are written again whatever stands in them.
    p.total.reserved = 7;
    p.change.reserved = 9;
    OlderTransactionEnd oneLine = off;
    oneLine.lines = {L"x"};
    record.Build(oneLine);
    EXPECT_EQ(p.lineCount, 1);
    // Entry 0 is overwritten with the new line while entry 1 still holds the text of the first
    // build, although lineCount is now 1.
    EXPECT_EQ(Text(p.lines[0]) + "|" + Text(p.lines[1]), "x|Linia 2");
    EXPECT_EQ(p.total.reserved, 0);
    EXPECT_EQ(p.change.reserved, 0);
}

}  // namespace
