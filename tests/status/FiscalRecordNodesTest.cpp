/*
 * Checks how a fiscal memory record becomes a tree of display texts, without a window or a device.
 * At builds a record with just its time stamp, a test fills in further fields, and Lines flattens
 * the resulting tree into indented text for comparison. Comparing the whole list also catches
 * nodes that are surplus or out of order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "status/FiscalRecordNodes.h"

namespace {

// The node and its descendants, one line each, indented by two blanks per level.
void Flatten(const FiscalRecordNode& node, int depth, std::vector<std::wstring>& lines) {
    // Two blanks per level: a counter at depth 2 starts with four, as in "    Paragony: 7".
    lines.push_back(std::wstring(static_cast<std::size_t>(depth) * 2, L' ') + node.text);
    for (const FiscalRecordNode& child : node.children) Flatten(child, depth + 1, lines);
}

std::vector<std::wstring> Lines(std::uint8_t type, const LBFSTRQ27_PARAMS& record) {
    std::vector<std::wstring> lines;
    // A type without a node gives an empty list, not a list with one empty line.
    if (const auto node = NodeOfFiscalRecord(type, record)) Flatten(*node, 0, lines);
    return lines;
}

LBFSTRQ27_PARAMS At(int year, int month, int day, int hour, int minute, int second) {
    // Zeroing leaves all texts null and all counters 0, so a test sets just the fields it is
    // about.
    LBFSTRQ27_PARAMS record{};
    record.year = year;
    record.month = static_cast<std::uint8_t>(month);
    record.day = static_cast<std::uint8_t>(day);
    record.hour = static_cast<std::uint8_t>(hour);
    record.minute = static_cast<std::uint8_t>(minute);
    record.second = static_cast<std::uint8_t>(second);
    return record;
}

TEST(FiscalRecordNodesTest, ADailyReportHasItsCountersAndTotalizers) {
    LBFSTRQ27_PARAMS record = At(2002, 6, 12, 21, 5, 9);
    record.receipts = 7;
    // A negative counter must keep its sign in the text.
    record.cancellations = -1;
    record.databaseChanges = 2;
    record.cancellationTotal = "3.50";
    // The null at C and the empty text at F must both show a bare label. The byte 0xB3 checks that
    // the library's single-byte text is converted to wide characters by code page.
    const char* totals[] = {"12.00", "0.00", nullptr, "1.00", "4\xB3", "", "9.99"};   // 0xB3: "ł"
    for (int i = 0; i < 7; ++i) record.totalizerText[i] = totals[i];
    const std::vector<std::wstring> expected{
        L"2002-06-12 21:05:09  Raport dobowy",
        L"  Liczniki",
        L"    Paragony: 7",
        L"    Storno: -1",
        L"    Zmiany bazy: 2",
        L"  Totalizery",
        L"    Storno: 3.50",
        L"    A: 12.00", L"    B: 0.00", L"    C: ", L"    D: 1.00", L"    E: 4ł", L"    F: ", L"    G: 9.99",
    };
    EXPECT_EQ(Lines(kDailyReportRecord, record), expected);
}

TEST(FiscalRecordNodesTest, OtherKindsShowTheirOwnFields) {
    LBFSTRQ27_PARAMS rates = At(1999, 12, 31, 23, 59, 59);
    const char* texts[] = {"23.00", "8.00", "5.00", "0.00", "ZW", "--", nullptr};
    for (int i = 0; i < 7; ++i) rates.rateText[i] = texts[i];
    EXPECT_EQ(Lines(kRateChangeRecord, rates),
              (std::vector<std::wstring>{L"1999-12-31 23:59:59  Zmiana stawek VAT", L"  A: 23.00", L"  B: 8.00",
                                         L"  C: 5.00", L"  D: 0.00", L"  E: ZW", L"  F: --", L"  G: "}));

    LBFSTRQ27_PARAMS clear = At(2000, 1, 1, 0, 0, 0);
    clear.reason = 1;
    clear.clearNumber = 2;
    // Set on purpose though this kind has no such field: the expected lines below must not contain
    // it.
    clear.cancellationTotal = "not read";
    EXPECT_EQ(Lines(kRamClearRecord, clear),
              (std::vector<std::wstring>{L"2000-01-01 00:00:00  Zerowanie pamięci RAM", L"  Przyczyna: 1",
                                         L"  Numer: 2"}));

    // Only the header counts; a year below 1000 keeps the width of four.
    LBFSTRQ27_PARAMS sales = At(999, 2, 3, 4, 5, 6);
    sales.receipts = 5;
    EXPECT_EQ(Lines(kSalesAfterRamClearRecord, sales),
              (std::vector<std::wstring>{L" 999-02-03 04:05:06  Sprzedaż po zerowaniu RAM"}));
}

TEST(FiscalRecordNodesTest, TheEndMarkAndUnknownKindsShowNothing) {
    const LBFSTRQ27_PARAMS record = At(2002, 6, 12, 21, 5, 9);
    // Includes 25, the end mark, and both ends of the byte range. The streamed type names the
    // value that failed.
    for (const int type : {0, 9, 14, 24, 25, 26, 255}) EXPECT_FALSE(NodeOfFiscalRecord(static_cast<std::uint8_t>(type), record)) << type;
}

}  // namespace
