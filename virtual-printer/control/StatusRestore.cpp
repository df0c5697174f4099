/*
 * Builds a printer from the status, and optionally the summary, that a program read elsewhere.
 * RestoreFromStatus reads the fields into a fresh state, rates first because the totalizers are
 * checked against them. It then works out how many memory records there must be and holds the
 * counters, dates and clock against each other. FillMemory finally makes up records that add up to
 * those counters. A refusal at any step returns before `restored` is written.
 */
#include "control/StatusRestore.h"

#include <cstring>
#include <optional>
#include <string>

#include "control/RefusalTexts.h"
#include "device/CenturyYear.h"
#include "device/DeviceRecords.h"
#include "values/Widen.h"
#include "device/RateLetters.h"

// The interface's records are the device library's, byte for byte.
static_assert(sizeof(VpLongStatus) == sizeof(LBFSTRQ_PARAMS) && offsetof(VpLongStatus, uniqueNumber) == offsetof(LBFSTRQ_PARAMS, uniqueNumber));
static_assert(offsetof(VpLongStatus, receipts) == offsetof(LBFSTRQ_PARAMS, receipts));
static_assert(sizeof(VpFiscalSummary) == sizeof(LBFSTRQ24_PARAMS) && offsetof(VpFiscalSummary, receiptText) == offsetof(LBFSTRQ24_PARAMS, receiptText));

namespace {

constexpr int kCapacity = static_cast<int>(kFiscalMemoryCapacity);
constexpr std::size_t kMaxUniqueNumberLength = 32;
// A status tells how many RAM clears there were but not why, so every made-up clear carries this
// reason.
constexpr int kRamClearReason = 1;

Refusal Bad(const std::wstring& text) { return {VP_E_BAD_STATUS, text}; }
Refusal Contradiction(const std::wstring& text) { return {VP_E_STATUS_CONTRADICTS, text}; }

// Letters in use must run from the first one without a gap, which makes rateCount both the count
// and the next index expected.
Refusal ReadRates(const VpLongStatus& status, PrinterState& state) {
    state.rateCount = 0;
    state.rates = {};
    for (std::size_t i = 0; i < kRateLetters; ++i) {
        const char* text = status.rateText[i];
        if (text == nullptr) return Bad(LetterName("rateText", i) + L" is null");
        if (std::strcmp(text, "--") == 0) continue;
        // With "23.00", "--", "8.00" the third letter has index 2 while rateCount is still 1, so
        // it is refused.
        if (state.rateCount != static_cast<int>(i)) {
            return Contradiction(LetterName("rateText", i) + L" is in use after a letter that is not (\"--\")");
        }
        const std::optional<VatRate> rate = RateOfText(text);
        if (!rate) return Bad(LetterName("rateText", i) + L" " + Quoted(text) + L": expected a rate such as \"23.00\", \"ZW\" or \"--\"");
        state.rates[i] = *rate;
        ++state.rateCount;
    }
    if (state.rateCount == 0) return Contradiction(L"rateText: no letter is in use");
    return {};
}

// Leaves `amount` as it was when the text cannot be read.
Refusal ReadAmount(const char* field, const char* text, CDecimal& amount) {
    const auto parsed = CDecimal::Parse(text, 2);
    if (!parsed) return Bad(Widen(field) + L" " + Quoted(text) + L": expected an amount such as \"12.50\"");
    amount = *parsed;
    return {};
}

Refusal ReadUniqueNumber(const char* text, std::string& unique) {
    // Null counts as length 0, so null and an empty text meet the same refusal.
    const std::size_t length = text ? std::strlen(text) : 0;
    if (length == 0 || length > kMaxUniqueNumberLength) return Bad(L"uniqueNumber " + Quoted(text) + L": expected 1 to 32 characters");
    for (std::size_t i = 0; i < length; ++i) {
        // The cast matters where char is signed: a Windows-1250 letter above 127 would otherwise
        // be negative and be refused as a control character.
        if (static_cast<unsigned char>(text[i]) <= ' ') return Bad(L"uniqueNumber " + Quoted(text) + L": a blank or a control character");
    }
    unique = text;
    return {};
}

// Success with `last` still empty means that the memory has no record. All three fields must be
// zero for that, because year 0 alone is 2000: 0-1-1 is 2000-01-01.
Refusal ReadLastRecord(const VpLongStatus& status, std::optional<DateTime>& last) {
    if (status.lastRecordYear == 0 && status.lastRecordMonth == 0 && status.lastRecordDay == 0) return {};
    const int year = FullYearOfCenturyByte(status.lastRecordYear);
    if (status.lastRecordYear > 99 || !IsValidDate(year, status.lastRecordMonth, status.lastRecordDay)) {
        return Bad(L"lastRecord " + std::to_wstring(status.lastRecordYear) + L"-" + std::to_wstring(status.lastRecordMonth) + L"-" +
                   std::to_wstring(status.lastRecordDay) + L": not a date");
    }
    // The earliest moment of that day: the clock may then show any moment of it.
    last = DateTime{year, status.lastRecordMonth, status.lastRecordDay, 0, 0, 0};
    return {};
}

// The records a memory of `used` records holds: the rate changes that made room for the rest
// first, then the RAM clears, then the daily reports, spaced evenly from `first` to `last`.
std::vector<FiscalRecord> FillMemory(const PrinterState& state, int used, int ramClears, int dailyRecords, int pastReceipts,
                                     const DateTime& first, const DateTime& last) {
    std::vector<FiscalRecord> records(static_cast<std::size_t>(used));
    const std::int64_t from = SecondsOf(first);
    const std::int64_t span = SecondsOf(last) - from;
    // Whatever the clears and daily reports do not account for becomes rate changes: 3 records
    // used with 2 reports and no clear leave 1.
    const int rateChanges = used - ramClears - dailyRecords;
    for (int i = 0; i < used; ++i) {
        FiscalRecord& record = records[static_cast<std::size_t>(i)];
        // A single record goes on the last day, which also avoids dividing by zero. Otherwise the
        // first record falls on `first` and the final one exactly on `last`, since the
        // multiplication comes before the division. With 3 records from 2026-01-15 to 2026-12-30,
        // 349 days apart, the middle one falls on 2026-07-08 at noon.
        record.when = MomentOf(used == 1 ? from + span : from + span * i / (used - 1));
        if (i < rateChanges) {
            record.kind = kRateChange;
            // Earlier rates are unknown, so every made-up change sets the rates now in use.
            for (int letter = 0; letter < kRateLetters; ++letter) record.texts[static_cast<std::size_t>(letter)] = RateText(state, letter);
        } else if (i < rateChanges + ramClears) {
            record.kind = kRamClear;
            record.receipts = kRamClearReason;
            // Clears are numbered from 1 in the order of their moments.
            record.cancellations = i - rateChanges + 1;
        } else {
            const int day = i - rateChanges - ramClears;
            record.kind = kDailyReport;
            // The receipts before today, shared out over the days: their sum is what the counter says.
            record.receipts = pastReceipts / dailyRecords + (day < pastReceipts % dailyRecords ? 1 : 0);
            record.cancellationTotal = CDecimal().Format(2);
            // The totals of past days are not in the status, so they are written as zero amounts.
            for (std::string& total : record.texts) total = CDecimal().Format(2);
        }
    }
    return records;
}

}  // namespace

Refusal RestoreFromStatus(const VpLongStatus& status, const VpFiscalSummary* summary, const char* header,
                          const PrinterState& current, const DateTime& now, RestoredPrinter& restored) {
    PrinterState state;
    // Just the header and the clock offset carry over from the current printer; the rest is read
    // from the arguments or keeps its default.
    state.header = current.header;
    state.clockOffsetSeconds = current.clockOffsetSeconds;
    if (header) {
        if (std::strlen(header) > kMaxHeaderLength) return Bad(L"header: " + std::to_wstring(std::strlen(header)) + L" characters, at most " + std::to_wstring(kMaxHeaderLength));
        state.header = header;
    }
    if (Refusal refusal = ReadRates(status, state)) return refusal;
    if (Refusal refusal = ReadUniqueNumber(status.uniqueNumber, state.uniqueNumber)) return refusal;
    for (std::size_t i = 0; i < kRateLetters; ++i) {
        // The temporary string behind the field's name lives until ReadAmount has returned, and a
        // refusal holds its own widened text.
        if (Refusal refusal = ReadAmount(("totalizerText " + std::string(1, device::kRateLetters[i])).c_str(), status.totalizerText[i],
                                         state.dayTotals[i])) {
            return refusal;
        }
        // rateCount is also the index of the first unused letter, so ReadRates has to run before
        // this loop.
        if (static_cast<int>(i) >= state.rateCount && !state.dayTotals[i].IsZero()) {
            return Contradiction(LetterName("totalizerText", i) + L" is " + Quoted(status.totalizerText[i]) + L", but the letter is not in use");
        }
    }
    if (Refusal refusal = ReadAmount("cash", status.cash, state.cash)) return refusal;
    if (status.receipts < 0) return Bad(L"receipts " + std::to_wstring(status.receipts) + L": below zero");
    std::optional<DateTime> last;
    if (Refusal refusal = ReadLastRecord(status, last)) return refusal;

    const int ramClears = status.ramClears;
    int dailyRecords = 0;
    int used = 0;
    // Without a summary the fiscalization day is unknown: the last record's day stands in for it,
    // or the clock's day when there is no record.
    DateTime fiscalization = last ? *last : DateTime{now.year, now.month, now.day, 0, 0, 0};
    if (summary) {
        if (!IsValidDate(summary->fiscalizationYear, summary->fiscalizationMonth, summary->fiscalizationDay) ||
            !IsCenturyYear(summary->fiscalizationYear)) {
            return Bad(L"fiscalization " + std::to_wstring(summary->fiscalizationYear) + L"-" + std::to_wstring(summary->fiscalizationMonth) +
                       L"-" + std::to_wstring(summary->fiscalizationDay) + L": not a date from " + CenturyYears());
        }
        fiscalization = DateTime{summary->fiscalizationYear, summary->fiscalizationMonth, summary->fiscalizationDay, 0, 0, 0};
        // Keeps `used` below between 0 and the capacity.
        if (summary->freeRecords < 0 || summary->freeRecords > kCapacity) {
            return Bad(L"freeRecords " + std::to_wstring(summary->freeRecords) + L": expected 0 to " + std::to_wstring(kCapacity));
        }
        if (summary->dailyRecords < 0) return Bad(L"dailyRecords " + std::to_wstring(summary->dailyRecords) + L": below zero");
        dailyRecords = summary->dailyRecords;
        used = kCapacity - summary->freeRecords;
        // Needing exactly as many as are used is fine; then no rate changes are made up.
        if (dailyRecords + ramClears > used) {
            return Contradiction(L"dailyRecords " + std::to_wstring(dailyRecords) + L" and ramClears " + std::to_wstring(ramClears) +
                                 L" need more records than the " + std::to_wstring(used) + L" that freeRecords " +
                                 std::to_wstring(summary->freeRecords) + L" leaves used");
        }
    } else {
        // Unknown: the RAM clears the status counts, or one change of rates to stand as the last record.
        used = ramClears > 0 ? ramClears : (last ? 1 : 0);
    }
    // Records and a last date must come together. Past these two checks, a missing `last` means
    // that FillMemory has no record to place.
    if (used > 0 && !last) return Contradiction(L"the fiscal memory holds " + std::to_wstring(used) + L" records, but lastRecord is 0-0-0");
    if (used == 0 && last) return Contradiction(L"lastRecord is " + Widen(last->DateText()) + L", but the fiscal memory holds no record");
    // Keeps the span in FillMemory from being negative, so the made-up moments never run
    // backwards.
    if (last && *last < fiscalization) {
        return Contradiction(L"lastRecord " + Widen(last->DateText()) + L" is before the fiscalization " + Widen(fiscalization.DateText()));
    }
    bool sales = false;
    for (const CDecimal& total : state.dayTotals) sales = sales || !total.IsZero();
    if (sales && status.receipts == 0) return Contradiction(L"the totalizers show sales, but receipts is 0");
    // `last` is midnight, so a clock at any time on the last record's day is accepted.
    if (last && now < *last) {
        return {VP_E_CLOCK_BEFORE_RECORD, L"the printer's clock " + Widen(now.Text()) + L" is before lastRecord " + Widen(last->DateText()) +
                                              L": set the clock first"};
    }
    // Today's receipts: all of them when no daily report was ever made, else the one the totalizers need.
    state.dayReceipts = summary && dailyRecords == 0 ? status.receipts : (sales ? 1 : 0);
    state.receiptNumber = status.receipts;
    // Asked after the day's totals and receipts are in place. The time of the first sale is
    // unknown, so the clock's moment stands for it.
    if (state.DayHasSales()) state.dayOpened = now;
    state.ramClears = ramClears;
    state.fiscalization = fiscalization;
    // FillMemory reads the rates out of `state`, so this must come before the move below.
    restored.records = FillMemory(state, used, ramClears, dailyRecords, status.receipts - state.dayReceipts, fiscalization,
                                  last ? *last : fiscalization);
    restored.state = std::move(state);
    return {};
}
