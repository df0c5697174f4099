#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "requests/DepositRequest.h"
#include "requests/EndRequest.h"
#include "requests/LineRequest.h"
#include "values/PrinterState.h"
#include "requests/RatesRequest.h"
#include "rules/Receipt.h"
#include "values/Refusal.h"
#include "requests/HeaderRequest.h"
#include "requests/DailyReportRequest.h"
#include "requests/PeriodByDateRequest.h"
#include "requests/PeriodByRecordRequest.h"
#include "requests/CashierReportRequest.h"
#include "requests/MemoryPositionRequest.h"
#include "rules/Settlement.h"

// A receipt the printer accepted, with what its printout needs.
struct ClosedReceipt {
    Settlement settlement;
    const EndRequest* request = nullptr;
    int number = 0;
};

// A daily report the printer accepted: its record and the day it closed.
struct ClosedDay {
    FiscalRecord record;
    int number = 0;
    std::array<CDecimal, kRateLetters> totals{};
    CDecimal cancellationTotal;
};

// What the printer found when it read its memory, for the notices it prints.
struct LoadNotice {
    bool ramCleared = false;
    std::wstring setAsideAs;            // the unreadable RAM file, when there was one
    std::vector<int> damagedRecords;    // lines of the fiscal memory that failed their check
    bool unavailable = false;           // the RAM file exists but cannot be opened now: nothing was loaded
};

// The printer's rules and memory: what it accepts, and how its state changes when it does.
// It prints nothing. A command that changes the state works on a copy, checks the books, writes
// the fiscal memory record and the RAM file, and only then takes the copy as its state; when
// anything fails, the command is refused and nothing has changed.
class CCashRegister {
public:
    // Reads the RAM file and the fiscal memory kept in `folder`.
    LoadNotice Load(const std::wstring& folder);

    const PrinterState& State() const { return m_state; }
    const std::vector<FiscalRecord>& Records() const { return m_records; }
    const CReceipt* OpenReceipt() const { return m_receipt ? &*m_receipt : nullptr; }
    DateTime Now() const;
    int DailyRecordCount() const;
    std::size_t FreeRecords() const;

    // `printing`: what keeps the printer from printing now (paper, cover), or nothing.
    Refusal StartReceipt(int declaredLines, const Refusal& printing);
    Refusal AddLine(const LineRequest& request);
    Refusal AddDeposit(const DepositRequest& request);
    Refusal Cancel(bool textsMissing, CDecimal& cancelledValue);
    Refusal CloseReceipt(const EndRequest& request, ClosedReceipt& closed);
    Refusal SetHeader(const HeaderRequest& request);
    Refusal SetRates(const RatesRequest& request);
    Refusal CloseDay(const DailyReportRequest& request, ClosedDay& closed);
    // Sets the printer's clock to the computer's moved by `offsetSeconds`. The RAM file takes it
    // with the next change: a clock moved at every call must cost no write.
    Refusal SetClockOffset(std::int64_t offsetSeconds);
    // The earliest moment the clock may show: the last fiscal record or the open day's first sale.
    std::optional<DateTime> EarliestClock() const;
    // Becomes another printer: its RAM, and a fiscal memory written anew. Refused, and nothing
    // changed, when the RAM would not read back or a file cannot be written.
    Refusal Replace(PrinterState state, std::vector<FiscalRecord> records);

    std::vector<const FiscalRecord*> DailyRecordsBetween(const DateTime& from, const DateTime& to) const;
    Refusal DailyRecordsNumbered(int from, int to, std::vector<const FiscalRecord*>& records) const;

private:
    // Saves `next` (after appending `record` to the fiscal memory) and takes it as the state.
    Refusal Commit(PrinterState next, const FiscalRecord* record = nullptr);
    void ApplyMissedRecords(PrinterState& state) const;
    void ClearRam(const DateTime& when, LoadNotice& notice);

    std::wstring m_statePath;
    std::wstring m_memoryPath;
    PrinterState m_state;
    std::vector<FiscalRecord> m_records;
    std::optional<CReceipt> m_receipt;
};
