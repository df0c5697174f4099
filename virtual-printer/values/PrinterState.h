#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "values/DateTime.h"
#include "values/Decimal.h"
#include "device/FiscalRecordKinds.h"
#include "device/RateLetters.h"

// The number of rate letters, as the printer's loops count them.
inline constexpr int kRateLetters = static_cast<int>(device::kRateLetterCount);

// The room of the fiscal memory, in records, and the longest header the RAM keeps.
inline constexpr std::size_t kFiscalMemoryCapacity = 2000;
inline constexpr std::size_t kMaxHeaderLength = 500;

// One VAT rate letter: in use or not, exempt, or a rate in percent.
struct VatRate {
    bool exempt = false;
    CDecimal percent;
};

// Kinds of fiscal memory records, as the reader reports them.
enum FiscalRecordKind : int {
    kDailyReport = kDailyReportRecord,
    kRateChange = kRateChangeRecord,
    kRamClear = kRamClearRecord,
    kSalesAfterRamClear = kSalesAfterRamClearRecord,
};

// One record of the fiscal memory. A RAM clear keeps its reason in `receipts` and its
// number in `cancellations`, as the record the reader fills does.
struct FiscalRecord {
    int kind = kDailyReport;
    DateTime when;
    int receipts = 0;        // of a RAM clear: its reason
    int cancellations = 0;   // of a RAM clear: its number
    int databaseChanges = 0;
    std::string cancellationTotal;
    std::array<std::string, kRateLetters> texts;   // totalizers, or the new rates
};

// What the printer knows of itself; texts are Windows-1250 as received. The RAM file keeps
// the fields from fiscalMode on; the fiscalization, the unique number and the RAM clear
// counter come from the fiscal memory.
struct PrinterState {
    std::string uniqueNumber;
    DateTime fiscalization;
    bool fiscalMode = true;
    std::int64_t clockOffsetSeconds = 0;
    std::string header;                              // Windows-1250, as the RAM file keeps it
    int rateCount = 5;                               // letters A up to this one are in use
    std::array<VatRate, kRateLetters> rates;
    int receiptNumber = 0;                           // every receipt closed since fiscalization
    int dayReceipts = 0;
    int dayCancellations = 0;
    int dayDatabaseChanges = 0;
    CDecimal dayCancellationTotal;
    std::array<CDecimal, kRateLetters> dayTotals;    // gross sales per rate letter since the daily report
    CDecimal cash;
    int ramClears = 0;
    bool salesAfterClearPending = false;
    int memoryRecords = 0;                           // the fiscal memory records this RAM has seen
    DateTime dayOpened;                              // the first sale or cancellation since the daily report

    bool DayHasSales() const;
    // The header as the roll prints it.
    std::wstring HeaderText() const;
    // The day whose sales no daily report closed yet, when `now` is already past it.
    std::optional<DateTime> EarlierOpenDay(const DateTime& now) const;
};

// A printer fresh from fiscalization at `now`: the common rates, nothing sold.
PrinterState FreshPrinterState(const DateTime& now);
// "23.00", "ZW", or "--" for a letter not in use.
std::string RateText(const PrinterState& state, int letter);
std::string RateText(const VatRate& rate);   // "23.00" or "ZW"
// A letter's rate as a status or a change of rates writes it: "ZW", or a percent up to 100;
// nothing for "--" (not in use) or for a text that is no rate.
std::optional<VatRate> RateOfText(const char* text);
// Takes the rates of a rate change record back into the state.
void ApplyRateTexts(const std::array<std::string, kRateLetters>& texts, PrinterState& state);
