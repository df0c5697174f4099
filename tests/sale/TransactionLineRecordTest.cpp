/*
 * Checks how CTransactionLineRecord converts the texts of a TransactionLine into an
 * LBTRSLN_PARAMS: Windows-1250 strings, a one-byte line number, a single ptu character and a
 * discount code with its value. Some tests reuse one builder, which matters for the line number
 * because it survives a failed conversion.
 */
#include <gtest/gtest.h>

#include <string>

#include "sale/TransactionLineRecord.h"

namespace {

TransactionLine Line(std::wstring lineNo, std::wstring kind = L"", std::wstring value = L"") {
    return TransactionLine{std::move(lineNo), L"Łódź", L"10", L"A", L"1.20", L"12", std::move(kind), std::move(value)};
}

TEST(TransactionLineRecordTest, TheListTextsReachTheRecordInWindows1250) {
    CTransactionLineRecord record;
    const LBTRSLN_PARAMS& p = record.Build(Line(L"1"));
    EXPECT_EQ(p.lineNo, 1);
    // The literal is broken before d, which would otherwise be read as another digit of the \xF3
    // escape.
    EXPECT_STREQ(p.name, "\xA3\xF3" "d\x9F");
    EXPECT_STREQ(p.quantity.text, "10");
    EXPECT_EQ(p.ptu, 'A');
    EXPECT_STREQ(p.price.text, "1.20");
    EXPECT_STREQ(p.gross.text, "12");
    for (const LB_VALUE* value : {&p.quantity, &p.price, &p.gross, &p.discountValue}) EXPECT_EQ(value->reserved, 0);
}

// A discount is sent only when kind and value are both filled; otherwise the code is 0 and the
// value "0". With a value present, an unknown kind such as "rabacik" counts as a surcharge amount,
// code 3.
TEST(TransactionLineRecordTest, DiscountKindAndValue) {
    struct Case {
        const wchar_t* kind;
        const wchar_t* value;
        std::uint8_t code;
        const char* sentValue;
    };
    const Case cases[] = {
        {L"", L"", 0, "0"},           {L"Rab. %", L"", 0, "0"},      {L"", L"5", 0, "0"},
        {L"Rab. %", L"5", 2, "5"},    {L"RAB. %", L"5", 2, "5"},     {L"Rab. kw.", L"1.5", 1, "1.5"},
        {L"Dopł. %", L"3", 4, "3"},   {L"dopŁ. %", L"3", 4, "3"},    {L"Dopł. kw. ", L"2", 3, "2"},
        {L"Dopł. kw.", L"2", 3, "2"}, {L"rabacik", L"7", 3, "7"},
    };
    CTransactionLineRecord record;
    for (const Case& c : cases) {
        const LBTRSLN_PARAMS& p = record.Build(Line(L"1", c.kind, c.value));
        EXPECT_EQ(p.discountKind, c.code) << testing::PrintToString(std::wstring(c.kind));
        EXPECT_STREQ(p.discountValue.text, c.sentValue) << testing::PrintToString(std::wstring(c.kind));
    }
}

TEST(TransactionLineRecordTest, TheLineNumberKeepsItsLowByteAndANonNumberSendsTheLastOne) {
    CTransactionLineRecord record;
    EXPECT_EQ(record.Build(Line(L"300")).lineNo, 300 & 0xFF);
    // 300 was stored as 44, and "abc" leaves that 44 in place, so this result depends on the build
    // before it.
    EXPECT_EQ(record.Build(Line(L"abc")).lineNo, 300 & 0xFF);
    EXPECT_EQ(record.Build(Line(L"7")).lineNo, 7);
}

TEST(TransactionLineRecordTest, AnEmptyPtuSendsAZeroByte) {
    TransactionLine line = Line(L"1");
    line.ptu = L"";
    CTransactionLineRecord record;
    EXPECT_EQ(record.Build(line).ptu, '\0');
    line.ptu = L"Zx";
    // Only the first character is sent, so "Zx" gives Z.
    EXPECT_EQ(record.Build(line).ptu, 'Z');
}

}  // namespace
