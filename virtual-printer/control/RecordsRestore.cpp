/*
 * Turns a caller's packed fiscal records into the printer's own and accepts them only if they fit
 * the state and records already restored from a status. RestoreFromRecords reads each record
 * through ReadRecord, which checks kind and moment and lets ReadTexts rewrite amounts and rates in
 * the printer's spelling. Comparisons against the current state follow, so they work on normalized
 * values. The result is assigned only after the last check, so a refusal leaves `restored`
 * untouched.
 */
#include "control/RecordsRestore.h"

#include <algorithm>
#include <optional>
#include <string>

#include "control/RefusalTexts.h"
#include "device/CenturyYear.h"
#include "device/DeviceRecords.h"
#include "values/Widen.h"

// The interface's record is the device library's, byte for byte.
static_assert(sizeof(VpFiscalRecord) == sizeof(LBFSTRQ27_PARAMS) && offsetof(VpFiscalRecord, texts) == offsetof(LBFSTRQ27_PARAMS, totalizerText));
static_assert(offsetof(VpFiscalRecord, receiptsOrReason) == offsetof(LBFSTRQ27_PARAMS, receipts));

namespace {

// Counts from 1 for the reader: index 0 is named "record 1".
std::wstring Where(std::size_t index) { return L"record " + std::to_wstring(index + 1); }

Refusal Bad(std::size_t index, const std::wstring& text) { return {VP_E_BAD_STATUS, Where(index) + L": " + text}; }

int CountOf(const std::vector<FiscalRecord>& records, int kind) {
    return static_cast<int>(std::count_if(records.begin(), records.end(), [kind](const FiscalRecord& r) { return r.kind == kind; }));
}

// An amount as the printer keeps it ("12.50"), or nothing when the text is not one.
std::optional<std::string> Amount(const char* text) {
    const auto amount = text ? CDecimal::Parse(text, 2) : std::nullopt;
    if (!amount) return std::nullopt;
    return amount->Format(2);
}

// A rate as the printer keeps it: "23.00", "ZW" or "--".
std::optional<std::string> Rate(const char* text) {
    // "--" marks a letter without a rate, so it is passed through before RateOfText, whose result
    // is a rate or nothing.
    if (text != nullptr && std::string_view(text) == "--") return std::string(text);
    const std::optional<VatRate> rate = RateOfText(text);
    if (!rate) return std::nullopt;
    return RateText(*rate);
}

// Needs out.kind set beforehand, since the kind decides whether the seven texts are rates or
// amounts. The texts read before a refusal stay in `out`.
Refusal ReadTexts(const VpFiscalRecord& in, std::size_t index, FiscalRecord& out) {
    const bool rates = out.kind == kRateChange;
    for (std::size_t letter = 0; letter < out.texts.size(); ++letter) {
        const auto text = rates ? Rate(in.texts[letter]) : Amount(in.texts[letter]);
        if (!text) {
            return Bad(index, LetterName(rates ? "rate" : "totalizer", letter) + L" " + Quoted(in.texts[letter]) +
                                  (rates ? L": expected a rate such as \"23.00\", \"ZW\" or \"--\"" : L": expected an amount"));
        }
        out.texts[letter] = *text;
    }
    return {};
}

// Fills `out` step by step, so it is complete only when the returned Refusal is empty. For
// kSalesAfterRamClear just the kind and the moment are taken over.
Refusal ReadRecord(const VpFiscalRecord& in, std::uint8_t kind, std::size_t index, FiscalRecord& out) {
    if (kind != kDailyReport && kind != kRateChange && kind != kRamClear && kind != kSalesAfterRamClear) {
        return Bad(index, L"kind " + std::to_wstring(kind) + L": expected " + std::to_wstring(kDailyReport) + L", " + std::to_wstring(kRateChange) +
                              L", " + std::to_wstring(kRamClear) + L" or " + std::to_wstring(kSalesAfterRamClear));
    }
    out.kind = kind;
    // Stored before it is checked, because the refusal below prints it through out.when.Text().
    out.when = DateTime{in.year, in.month, in.day, in.hour, in.minute, in.second};
    if (!IsCenturyYear(in.year) || !IsValidDate(in.year, in.month, in.day) || !IsValidTime(in.hour, in.minute, in.second)) {
        return Bad(index, L"\"" + Widen(out.when.Text()) + L"\" is not a moment from " + CenturyYears());
    }
    if (kind == kDailyReport) {
        if (in.receiptsOrReason < 0 || in.cancellationsOrClearNumber < 0 || in.databaseChanges < 0) return Bad(index, L"a count below zero");
        out.receipts = in.receiptsOrReason;
        out.cancellations = in.cancellationsOrClearNumber;
        out.databaseChanges = in.databaseChanges;
        const auto cancelled = Amount(in.cancellationTotal);
        if (!cancelled) return Bad(index, L"cancellationTotal: expected an amount");
        out.cancellationTotal = *cancelled;
        return ReadTexts(in, index, out);
    }
    // The same two fields carry other meanings here: the reason goes into `receipts` and the
    // clear's number into `cancellations`, the layout FillMemory uses too.
    if (kind == kRamClear) {
        out.receipts = in.receiptsOrReason;
        out.cancellations = in.cancellationsOrClearNumber;
    }
    return kind == kRateChange ? ReadTexts(in, index, out) : Refusal{};
}

}  // namespace

// Expects a kind for each record, as `kinds` is indexed alongside `records`.
Refusal RestoreFromRecords(std::span<const VpFiscalRecord> records, std::span<const std::uint8_t> kinds, const PrinterState& current,
                           const std::vector<FiscalRecord>& currentRecords, RestoredPrinter& restored) {
    const auto contradiction = [](const std::wstring& text) { return Refusal{VP_E_STATUS_CONTRADICTS, text}; };
    // Equal sizes also guarantee that currentRecords.back() exists further down whenever `read` is
    // not empty.
    if (records.size() != currentRecords.size()) {
        return contradiction(std::to_wstring(records.size()) + L" records, but the status restored holds " +
                             std::to_wstring(currentRecords.size()));
    }
    std::vector<FiscalRecord> read(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (Refusal refusal = ReadRecord(records[i], kinds[i], i, read[i])) return refusal;
        // Equal moments pass; only a step back in time is refused. The first and last record can
        // then stand for the earliest and latest.
        if (i > 0 && read[i].when < read[i - 1].when) return contradiction(Where(i) + L" is earlier than the record before it");
    }
    // Rate changes and first sales after a clear are not counted separately, because FillMemory
    // makes up rate changes for every record that is neither a clear nor a report. With 5 records,
    // 2 reports and 1 clear, the other 2 may be of either kind.
    for (const int kind : {kRamClear, kDailyReport}) {
        if (CountOf(read, kind) != CountOf(currentRecords, kind)) {
            return contradiction(std::to_wstring(CountOf(read, kind)) + (kind == kRamClear ? L" RAM clears" : L" daily reports") +
                                 L", but the status restored counts " + std::to_wstring(CountOf(currentRecords, kind)));
        }
    }
    if (!read.empty()) {
        const DateTime& first = read.front().when;
        const DateTime& last = read.back().when;
        // Compared with midnight of the fiscalization day, so a record at any time on that day is
        // accepted.
        if (first < DateTime{current.fiscalization.year, current.fiscalization.month, current.fiscalization.day, 0, 0, 0}) {
            return contradiction(L"record 1 is before the fiscalization " + Widen(current.fiscalization.DateText()));
        }
        // Just the day has to match: a status gives no time for its last record, and the restore
        // from it put midnight there.
        if (!last.SameDay(currentRecords.back().when)) {
            return contradiction(L"the last record is of " + Widen(last.DateText()) + L", the status's last record of " +
                                 Widen(currentRecords.back().when.DateText()));
        }
    }
    PrinterState state = current;
    // Searching from the end finds the latest change, the one whose rates must still be in force.
    // Without any change there is nothing to compare.
    const auto lastRates = std::find_if(read.rbegin(), read.rend(), [](const FiscalRecord& r) { return r.kind == kRateChange; });
    if (lastRates != read.rend()) {
        for (int letter = 0; letter < kRateLetters; ++letter) {
            // Compares texts, which relies on Rate having stored the printer's spelling instead of
            // the caller's.
            if (lastRates->texts[static_cast<std::size_t>(letter)] != RateText(current, letter)) {
                return contradiction(LetterName("the last change of rates sets", static_cast<std::size_t>(letter)) + L" to \"" +
                                     Widen(lastRates->texts[static_cast<std::size_t>(letter)]) + L"\", the status's rate is \"" +
                                     Widen(RateText(current, letter)) + L"\"");
            }
        }
    }
    // A RAM clear with no sale after it yet: the next sale writes that record, as at the site.
    const auto lastClear = std::find_if(read.rbegin(), read.rend(), [](const FiscalRecord& r) {
        return r.kind == kRamClear || r.kind == kSalesAfterRamClear;
    });
    // Whichever of the two kinds comes last decides: clear, sale gives false; clear, sale, clear
    // gives true; clear, daily report also gives true. Worked out before `read` is moved away,
    // since lastClear points into it.
    state.salesAfterClearPending = lastClear != read.rend() && lastClear->kind == kRamClear;
    restored.state = std::move(state);
    restored.records = std::move(read);
    return {};
}
