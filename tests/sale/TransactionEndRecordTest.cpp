/*
 * Covers the path from a TransactionEnd to the LBTRXEND1_PARAMS that CTransactionEndRecord builds,
 * together with the two text tables that supply its payment and discount codes. The leading counts
 * and flags are compared as one block of bytes, the pointers behind them through the Texts
 * helpers. Further tests reuse a builder with shorter and much longer lists, and exceed the limits
 * of the counts.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "sale/DiscountKind.h"
#include "sale/PaymentKind.h"
#include "sale/TransactionEndRecord.h"

namespace {

using Head = std::array<std::uint8_t, 11>;

// The bytes before the first pointer: the same on every architecture.
Head HeadOf(const LBTRXEND1_PARAMS& p) {
    Head head{};
    // Comparing raw bytes checks the position of each count and flag as well as its value, which
    // comparing named fields would not.
    std::memcpy(head.data(), &p, head.size());
    return head;
}

// Needs a non-null text. Parts that are off still point to an empty string in this record, so they
// read as "0:".
std::string Text(const LB_VALUE& value) { return std::to_string(value.reserved) + ":" + value.text; }

// The count comes from the caller and not from the record, so a test can also look at entries
// beyond the record's own count.
std::vector<std::string> Texts(const char* const* texts, std::size_t count) {
    return std::vector<std::string>(texts, texts + count);
}

std::vector<std::string> Texts(const LB_VALUE* values, std::size_t count) {
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < count; ++i) texts.push_back(Text(values[i]));
    return texts;
}

// Sets just the four texts that are sent in every build here; whatever a test leaves untouched
// stays switched off.
TransactionEnd Minimal() {
    TransactionEnd end;
    end.registerNo = L"Kasa 1";
    end.cashier = L"Kasjer 1";
    end.total = L"12";
    end.dsp = L"12";
    return end;
}

// Apart from case the match is exact: "Karta " with a trailing blank falls to 4. That catch-all
// lies below Kredyt, which is 5, so the codes do not follow a simple list order.
TEST(PaymentKindTest, KnownTextsIgnoringCaseAndEverythingElseIsOther) {
    struct Case {
        const wchar_t* text;
        std::uint8_t code;
    };
    const Case cases[] = {
        {L"Karta", 1}, {L"karta", 1}, {L"KARTA", 1}, {L"Czek", 2}, {L"czek", 2}, {L"Bon", 3}, {L"BON", 3},
        {L"Kredyt", 5}, {L"kredyt", 5}, {L"Inna", 4}, {L"", 4}, {L"Karta ", 4}, {L"Gotówka", 4},
    };
    for (const Case& c : cases) EXPECT_EQ(kPaymentKinds.CodeOf(c.text), c.code) << testing::PrintToString(std::wstring(c.text));
}

// The code passes through two steps, CodeOf and then EndDiscountCode, which gives the numbering of
// the transaction end. A line record numbers the same texts differently: "Rab. %" is 1 here and 2
// there. An empty kind gives 4, so an end without a discount must leave the discount unset, which
// sends 0.
TEST(EndDiscountKindTest, KnownTextsIgnoringCaseAndEverythingElseIsASurchargeAmount) {
    struct Case {
        const wchar_t* text;
        std::uint8_t code;
    };
    const Case cases[] = {
        {L"Rab. %", 1},  {L"rab. %", 1},     {L"Dopł. %", 2},    {L"DOPŁ. %", 2}, {L"dopł. %", 2},
        {L"Rab. kw.", 3}, {L"RAB. KW.", 3},  {L"Dopł. kw. ", 4}, {L"Dopł. kw.", 4}, {L"", 4}, {L"rabat", 4},
    };
    for (const Case& c : cases) EXPECT_EQ(EndDiscountCode(kDiscountKinds.CodeOf(c.text)), c.code) << testing::PrintToString(std::wstring(c.text));
}

TEST(TransactionEndRecordTest, EveryPartOffSendsZeroCountsAndFlagsAndTheFixedBytes) {
    CTransactionEndRecord record;
    const LBTRXEND1_PARAMS& p = record.Build(Minimal());
    // The third byte is 1 even with every part off, so it is a constant and not a flag.
    EXPECT_EQ(HeadOf(p), (Head{0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_STREQ(p.registerNo, "Kasa 1");
    EXPECT_STREQ(p.cashier, "Kasjer 1");
    EXPECT_EQ(Text(p.total), "0:12");
    EXPECT_EQ(Text(p.dsp), "0:12");
    // Never sent, yet valid and with a zero reserved word.
    for (const LB_VALUE* value : {&p.discountValue, &p.paid, &p.change}) EXPECT_EQ(Text(*value), "0:");
    ASSERT_NE(p.systemNumber, nullptr);
    ASSERT_NE(p.lines, nullptr);
    // All three line entries stay readable as empty strings even though the line count is 0.
    EXPECT_EQ(Texts(p.lines, 3), (std::vector<std::string>{"", "", ""}));
}

TEST(TransactionEndRecordTest, EveryPartOnFillsCountsFlagsAndArraysInRowOrder) {
    TransactionEnd end = Minimal();
    end.cashier = L"Kasjer ł";
    end.systemNumber = L"nr1";
    end.lines = {L"linia 1", L"linia 2"};
    end.payments = {{L"Karta", L"visa", L"10"},  {L"Czek", L"czek", L"2"}, {L"Bon", L"bon", L"1,50"},
                    {L"Kredyt", L"kr", L"abc"}, {L"Inna", L"", L""}};
    end.depositsTaken = {{L"1", L"2", L"0.50"}, {L"7", L"1", L"3"}};
    end.depositsReturned = {{L"9", L"4", L"2"}};
    end.discount = EndDiscount{L"Dopł. kw. ", L"1.00"};
    end.paid = L"50";
    end.change = L"38";

    CTransactionEndRecord record;
    const LBTRXEND1_PARAMS& p = record.Build(end);
    // Two lines and two deposits taken give the 2s, the surcharge amount gives 4 and the payments
    // 5. The second to fourth bytes are the same as with every part off.
    EXPECT_EQ(HeadOf(p), (Head{2, 0, 1, 0, 4, 2, 1, 1, 5, 1, 1}));
    EXPECT_STREQ(p.cashier, "Kasjer \xB3");
    EXPECT_STREQ(p.systemNumber, "nr1");
    EXPECT_EQ(Texts(p.lines, 3), (std::vector<std::string>{"linia 1", "linia 2", ""}));
    EXPECT_EQ(std::vector<int>(p.paymentKinds, p.paymentKinds + 5), (std::vector<int>{1, 2, 3, 5, 4}));
    EXPECT_EQ(Texts(p.paymentNames, 5), (std::vector<std::string>{"visa", "czek", "bon", "kr", ""}));
    // Amounts are passed on as typed: neither the comma in "1,50" nor "abc" is rejected or
    // changed, and an empty amount becomes an empty text.
    EXPECT_EQ(Texts(p.paymentAmounts, 5), (std::vector<std::string>{"0:10", "0:2", "0:1,50", "0:abc", "0:"}));
    EXPECT_EQ(Texts(p.depositTakenNumbers, 2), (std::vector<std::string>{"1", "7"}));
    EXPECT_EQ(Texts(p.depositTakenQuantities, 2), (std::vector<std::string>{"0:2", "0:1"}));
    EXPECT_EQ(Texts(p.depositTakenAmounts, 2), (std::vector<std::string>{"0:0.50", "0:3"}));
    EXPECT_EQ(Texts(p.depositReturnedNumbers, 1), (std::vector<std::string>{"9"}));
    EXPECT_EQ(Texts(p.depositReturnedQuantities, 1), (std::vector<std::string>{"0:4"}));
    EXPECT_EQ(Texts(p.depositReturnedAmounts, 1), (std::vector<std::string>{"0:2"}));
    EXPECT_EQ(Text(p.discountValue), "0:1.00");
    EXPECT_EQ(Text(p.paid), "0:50");
    EXPECT_EQ(Text(p.change), "0:38");
}

TEST(TransactionEndRecordTest, ARebuildReplacesTheListsAndKeepsLinesItDoesNotRead) {
    TransactionEnd end = Minimal();
    end.lines = {L"a", L"b", L"c"};
    end.payments = {{L"Karta", L"visa", L"10"}, {L"Czek", L"czek", L"2"}};
    CTransactionEndRecord record;
    record.Build(end);

    end.lines = {L"x"};
    end.payments = {{L"bon", L"b", L"1"}};
    // Many short texts: the array grows and moves its strings after the first pointers would
    // have been taken.
    for (int i = 0; i < 40; ++i) end.depositsTaken.push_back({std::to_wstring(i), L"1", L"2"});
    const LBTRXEND1_PARAMS& p = record.Build(end);
    EXPECT_EQ(p.lineCount, 1);
    // The shorter list replaces entry 0 and lowers the count to 1; "b" and "c" stay behind from
    // the first build.
    EXPECT_EQ(Texts(p.lines, 3), (std::vector<std::string>{"x", "b", "c"}));
    EXPECT_EQ(p.paymentCount, 1);
    EXPECT_EQ(p.paymentKinds[0], 3);
    EXPECT_STREQ(p.paymentNames[0], "b");
    ASSERT_EQ(p.depositTakenCount, 40);
    // The first and last rows are checked because pointers collected before the array stopped
    // growing would be stale, and the earliest rows are moved most often.
    EXPECT_STREQ(p.depositTakenNumbers[0], "0");
    EXPECT_STREQ(p.depositTakenNumbers[39], "39");
    EXPECT_STREQ(p.depositTakenAmounts[39].text, "2");
}

TEST(TransactionEndRecordTest, AListLongerThanItsCountByteIsCutAtTheLastRowItCanCount) {
    TransactionEnd end = Minimal();
    for (int i = 0; i < 300; ++i) end.depositsReturned.push_back({std::to_wstring(i), L"1", L"1"});
    CTransactionEndRecord record;
    const LBTRXEND1_PARAMS& p = record.Build(end);
    // A plain conversion of 300 to a byte would give 44. The list is cut to 255 rows instead, so
    // the last one sent is row 254.
    EXPECT_EQ(p.depositReturnedCount, 255);
    EXPECT_STREQ(p.depositReturnedNumbers[254], "254");
}

TEST(TransactionEndRecordTest, PaymentFormsBeyondTheFifthAreNotSent) {
    TransactionEnd end = Minimal();
    for (int i = 0; i < 7; ++i) end.payments.push_back({L"Karta", std::to_wstring(i), L"1"});
    CTransactionEndRecord record;
    const LBTRXEND1_PARAMS& p = record.Build(end);
    // Unlike the deposits, payments stop at five, far below what the count byte could hold; rows
    // "0" to "4" are kept and the last two dropped.
    EXPECT_EQ(p.paymentCount, 5);
    EXPECT_STREQ(p.paymentNames[4], "4");
}

}  // namespace
