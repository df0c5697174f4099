/*
 * Turns one raw fiscal memory record into a small tree of display texts. The switch on the record
 * kind picks the title's ending and the children; Title formats the stamp that the shown kinds
 * share, Leaf makes label and value nodes, and RateLeaves makes a node per rate letter. Texts held
 * as char pointers become wide strings owned by the nodes, so the finished tree does not refer to
 * the record.
 */
#include "status/FiscalRecordNodes.h"

#include <cwchar>
#include <iterator>

#include "device/Cp1250.h"

namespace {

// The position is the index into the record's rateText and totalizerText, and the length bounds
// the loop in RateLeaves, so this order must follow theirs.
constexpr const wchar_t* kRateLabels[] = {L"A: ", L"B: ", L"C: ", L"D: ", L"E: ", L"F: ", L"G: "};

// The record's date and time, then two blanks before the kind.
std::wstring Title(const LBFSTRQ27_PARAMS& record) {
    // A stamp such as "2024-03-07 09:05:00" with its two blanks takes 21 characters, well inside
    // the 64.
    wchar_t title[64] = L"";
    std::swprintf(title, std::size(title), L"%4d-%02d-%02d %02d:%02d:%02d  ", static_cast<int>(record.year),
                  record.month, record.day, record.hour, record.minute, record.second);
    return title;
}

FiscalRecordNode Leaf(const wchar_t* label, std::wstring value) { return {label + value, {}}; }

FiscalRecordNode Leaf(const wchar_t* label, std::int32_t value) { return Leaf(label, std::to_wstring(value)); }

// One leaf per rate letter; the texts are the day's totalizers or the new rates, by kind.
std::vector<FiscalRecordNode> RateLeaves(const LBFSTRQ27_PARAMS& record, bool totalizers) {
    std::vector<FiscalRecordNode> leaves;
    for (std::size_t letter = 0; letter < std::size(kRateLabels); ++letter) {
        const char* text = totalizers ? record.totalizerText[letter] : record.rateText[letter];
        leaves.push_back(Leaf(kRateLabels[letter], FromCp1250Pointer(text)));
    }
    return leaves;
}

}  // namespace

std::optional<FiscalRecordNode> NodeOfFiscalRecord(std::uint8_t recordType, const LBFSTRQ27_PARAMS& record) {
    switch (recordType) {
    case kDailyReportRecord: {
        FiscalRecordNode counters{L"Liczniki",
                                  {Leaf(L"Paragony: ", record.receipts), Leaf(L"Storno: ", record.cancellations),
                                   Leaf(L"Zmiany bazy: ", record.databaseChanges)}};
        FiscalRecordNode totalizers{L"Totalizery", {Leaf(L"Storno: ", FromCp1250Pointer(record.cancellationTotal))}};
        // The temporary vector lives for the whole loop, so its leaves can be moved from. They
        // land after the cancellation total already in the list.
        for (FiscalRecordNode& leaf : RateLeaves(record, true)) totalizers.children.push_back(std::move(leaf));
        return FiscalRecordNode{Title(record) + L"Raport dobowy", {std::move(counters), std::move(totalizers)}};
    }
    case kRateChangeRecord:
        return FiscalRecordNode{Title(record) + L"Zmiana stawek VAT", RateLeaves(record, false)};
    case kRamClearRecord:
        return FiscalRecordNode{Title(record) + L"Zerowanie pamięci RAM",
                                {Leaf(L"Przyczyna: ", record.reason), Leaf(L"Numer: ", record.clearNumber)}};
    case kSalesAfterRamClearRecord:
        return FiscalRecordNode{Title(record) + L"Sprzedaż po zerowaniu RAM", {}};
    default:
        return std::nullopt;
    }
}
