/*
 * Applies the register's commands to two pieces of state: m_state, which Save writes to disk, and
 * m_receipt, the open receipt, which lives in memory alone. A command tests its reasons for
 * refusal before it changes either. StartReceipt opens the receipt, AddLine and AddDeposit fill
 * it, and Cancel or CloseReceipt carries its sums into the day's counters and drops it. CloseDay
 * turns those counters into a fiscal record and zeroes them. Load has to run first, because it
 * sets the path that Save writes to.
 */
#include "CashRegister.h"

#include "StateFile.h"

namespace {

// Counted in records of any kind, so rate changes and RAM clears use up the same room as daily
// reports.
constexpr std::size_t kFiscalMemoryCapacity = 2000;
constexpr int kMaxDeclaredLines = 80;
constexpr int kRamClearDamagedMemory = 1;   // the reason code of a RAM clear after a damaged memory

}  // namespace

// A state that loads cleanly returns early and is not written back; a missing or set-aside file
// gives a fresh state that is saved at once. A receipt open before the call is dropped in either
// case.
std::optional<std::wstring> CCashRegister::Load(const std::wstring& folder) {
    m_statePath = folder + L"\\BrivantServiceLibrary.state";
    m_receipt.reset();
    CStateFile::LoadResult loaded = CStateFile(m_statePath).Load();
    std::optional<std::wstring> setAside;
    switch (loaded.outcome) {
        case CStateFile::LoadOutcome::kLoaded:
            m_state = std::move(loaded.state);
            return std::nullopt;
        case CStateFile::LoadOutcome::kMissing:
            m_state = FreshPrinterState(PrinterNow(0));
            break;
        case CStateFile::LoadOutcome::kSetAside: {
            // The memory is gone: the printer starts with a RAM clear and records it.
            m_state = FreshPrinterState(PrinterNow(0));
            // The earlier count went with the file, so this clear is number 1.
            m_state.ramClears = 1;
            m_state.salesAfterClearPending = true;
            FiscalRecord clear;
            clear.kind = kRamClear;
            // Now() takes its offset from m_state, so the fresh state has to be in place before
            // this.
            clear.when = Now();
            // A RAM clear borrows the daily report's number fields: receipts holds the reason code
            // and cancellations the running number of the clear.
            clear.receipts = kRamClearDamagedMemory;
            clear.cancellations = m_state.ramClears;
            m_state.records.push_back(clear);
            setAside = loaded.setAsideAs;
            break;
        }
    }
    Save();
    return setAside;
}

void CCashRegister::Save() { CStateFile(m_statePath).Save(m_state); }

DateTime CCashRegister::Now() const { return PrinterNow(m_state.clockOffsetSeconds); }

int CCashRegister::DailyRecordCount() const {
    int count = 0;
    for (const FiscalRecord& record : m_state.records) count += record.kind == kDailyReport ? 1 : 0;
    return count;
}

std::size_t CCashRegister::FreeRecords() const { return kFiscalMemoryCapacity - m_state.records.size(); }

// The order decides which refusal wins: an open receipt, then the line count, then the paper. 80
// declared lines pass and 81 are refused.
Refusal CCashRegister::StartReceipt(int declaredLines, bool paperOut) {
    if (m_receipt) return vp::kTransactionOpen;
    if (declaredLines > kMaxDeclaredLines) return {vp::kBadArgument, L"Liczba pozycji " + std::to_wstring(declaredLines) + L", oczekiwano do 80"};
    if (paperOut) return vp::kPaperOut;
    m_receipt.emplace(declaredLines);
    return {};
}

Refusal CCashRegister::AddLine(const LineRequest& request) {
    if (!m_receipt) return vp::kNoTransaction;
    if (m_receipt->Full()) return vp::kTooManyLines;
    if (request.refusal) return request.refusal;
    // The letter counts from zero: with rateCount 3, letters 0 to 2 pass and 3 is refused. The
    // request's own refusal comes before this test, and its value refusal waits until after it.
    if (request.line.letter >= m_state.rateCount) return vp::kRateNotInUse;
    if (request.value) return request.value;
    m_receipt->AddLine(request.line);
    return {};
}

Refusal CCashRegister::AddDeposit(const DepositRequest& request) {
    if (!m_receipt) return vp::kNoTransaction;
    if (request.refusal) return request.refusal;
    // The receipt itself decides whether the deposit fits, and its refusal goes back unchanged.
    return m_receipt->AddDeposit(request.deposit);
}

Refusal CCashRegister::Cancel(bool textsMissing, CDecimal& cancelledValue) {
    if (!m_receipt) return vp::kNoTransaction;
    if (textsMissing) return vp::kMissingArgument;
    // The total must be read before reset() destroys the receipt. A refused call leaves
    // cancelledValue as it was.
    cancelledValue = m_receipt->LinesTotal();
    m_receipt.reset();
    ++m_state.dayCancellations;
    m_state.dayCancellationTotal += cancelledValue;
    Save();
    return {};
}

// The caller may use number and request in closed after an empty refusal only. A refusal leaves
// the receipt open, so it can be closed again with other data or cancelled.
Refusal CCashRegister::CloseReceipt(const EndRequest& request, ClosedReceipt& closed) {
    if (!m_receipt) return vp::kNoTransaction;
    if (request.refusal) return request.refusal;
    const SettlementInput& input = request.input;
    // Deposits alone are enough for a receipt, whether they were added earlier or arrive with this
    // request.
    if (m_receipt->Lines().empty() && m_receipt->Deposits().empty() && input.deposits.empty()) return vp::kEmptyTransaction;
    Settlement& s = closed.settlement;
    if (const int code = CSettlement::Compute(*m_receipt, input, s)) return code;

    // Recorded before it comes out of the printer: a crash may lose a printout, never a sale.
    for (std::size_t i = 0; i < s.letterTotals.size(); ++i) m_state.dayTotals[i] += s.letterTotals[i];
    // This number runs on across days, while dayReceipts goes back to zero in CloseDay.
    ++m_state.receiptNumber;
    ++m_state.dayReceipts;
    m_state.cash += s.cash;
    // Only the first sale after a RAM clear leaves this record; the flag is saved with the state,
    // so a restart in between does not lose it.
    if (m_state.salesAfterClearPending) {
        FiscalRecord record;
        record.kind = kSalesAfterRamClear;
        record.when = Now();
        m_state.records.push_back(record);
        m_state.salesAfterClearPending = false;
    }
    m_receipt.reset();
    Save();
    // Only the address is kept, so the request must outlive closed.
    closed.request = &request;
    closed.number = m_state.receiptNumber;
    return {};
}

Refusal CCashRegister::SetHeader(const HeaderRequest& request) {
    if (request.refusal) return request.refusal;
    m_state.header = request.header;
    // The next daily report gives the number of these changes.
    ++m_state.dayDatabaseChanges;
    Save();
    return {};
}

Refusal CCashRegister::SetRates(const RatesRequest& request) {
    if (request.refusal) return request.refusal;
    // Read once, so that the day checked and the time recorded are the same moment even around
    // midnight.
    const DateTime now = Now();
    if (request.confirmedDay && !now.SameDay(*request.confirmedDay)) return vp::kDateMismatch;
    // New rates may not split a day's sales between two sets of rates.
    if (m_state.DayHasSales()) return vp::kDailyReportRequired;
    // Tested before the rates change, so that no change goes in without its record.
    if (FreeRecords() == 0) return vp::kFiscalMemoryFull;

    m_state.rateCount = request.count;
    m_state.rates = request.rates;
    FiscalRecord record;
    record.kind = kRateChange;
    record.when = now;
    // RateText reads m_state, so the new rates must already be stored there. The loop fills a text
    // for each of the kRateLetters letters, also those past rateCount.
    for (int i = 0; i < kRateLetters; ++i) record.texts[static_cast<std::size_t>(i)] = RateText(m_state, i);
    m_state.records.push_back(record);
    Save();
    return {};
}

Refusal CCashRegister::CloseDay(const DailyReportRequest& request, ClosedDay& closed) {
    if (request.refusal) return request.refusal;
    const DateTime now = Now();
    // The operator confirms the printer's date before it goes into the fiscal memory.
    if (request.dated && !now.SameDay(request.day)) return vp::kDateMismatch;
    if (FreeRecords() == 0) return vp::kFiscalMemoryFull;
    FiscalRecord& record = closed.record;
    record.kind = kDailyReport;
    record.when = now;
    record.receipts = m_state.dayReceipts;
    record.cancellations = m_state.dayCancellations;
    record.databaseChanges = m_state.dayDatabaseChanges;
    record.cancellationTotal = m_state.dayCancellationTotal.Format(2);
    for (std::size_t i = 0; i < record.texts.size(); ++i) record.texts[i] = m_state.dayTotals[i].Format(2);
    // The record keeps the sums as text with two decimals; these copies keep the decimals
    // themselves and must be taken before the reset below.
    closed.totals = m_state.dayTotals;
    closed.cancellationTotal = m_state.dayCancellationTotal;
    m_state.records.push_back(record);
    // Counted after the push, so the report includes itself: with 4 earlier daily reports it is
    // number 5.
    closed.number = DailyRecordCount();

    m_state.dayReceipts = 0;
    m_state.dayCancellations = 0;
    m_state.dayDatabaseChanges = 0;
    m_state.dayCancellationTotal = CDecimal();
    m_state.dayTotals = {};
    Save();
    return {};
}

// Both ends belong to the period. The pointers lead into m_state.records and go stale when a
// record is added or the state is loaded again.
std::vector<const FiscalRecord*> CCashRegister::DailyRecordsBetween(const DateTime& from, const DateTime& to) const {
    std::vector<const FiscalRecord*> daily;
    for (const FiscalRecord& record : m_state.records) {
        if (record.kind == kDailyReport && !(record.when < from) && !(to < record.when)) daily.push_back(&record);
    }
    return daily;
}

// Numbers count daily reports only, from 1. With the records clear, daily, rate change, daily,
// number 2 is the fourth record. Matches are appended to what the caller's vector already holds,
// and the pointers last as long as those of DailyRecordsBetween.
Refusal CCashRegister::DailyRecordsNumbered(int from, int to, std::vector<const FiscalRecord*>& records) const {
    if (from < 1 || to < from || to > DailyRecordCount()) return vp::kNoSuchRecord;
    int number = 0;
    for (const FiscalRecord& record : m_state.records) {
        if (record.kind != kDailyReport) continue;
        ++number;
        if (number >= from && number <= to) records.push_back(&record);
    }
    return {};
}
