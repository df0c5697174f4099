/*
 * Keeps the printer's books: the RAM state and the fiscal records, each with a file behind it, and
 * the open receipt. Load must run first, since it sets both paths and brings state and records
 * into agreement. A receipt goes through StartReceipt, AddLine or AddDeposit, and then
 * CloseReceipt or Cancel. Closing a receipt or a day, cancelling, and setting the header or rates
 * build a copy of m_state and hand it to Commit, which replaces the live state only once the
 * change is stored. Fiscal records are written ahead of the RAM file, which lets
 * ApplyMissedRecords catch up after a crash.
 */
#include "rules/CashRegister.h"

#include <algorithm>

#include "state/FiscalMemory.h"
#include "values/Widen.h"
#include "state/StateFile.h"

namespace {

constexpr int kMaxDeclaredLines = 80;
constexpr int kRamClearDamagedMemory = 1;   // the reason code of a RAM clear after a damaged memory

CDecimal Sum(const std::array<CDecimal, kRateLetters>& totals) {
    CDecimal sum;
    for (const CDecimal& total : totals) sum += total;
    return sum;
}

}  // namespace

// Reads the RAM file first, because its outcome decides how a missing fiscal memory is created. It
// then picks the state to start from and either clears a lost RAM or replays the records it had
// not seen.
LoadNotice CCashRegister::Load(const std::wstring& folder) {
    m_statePath = folder + L"\\BrivantServiceLibrary.state";
    m_memoryPath = folder + L"\\BrivantServiceLibrary.fiscal";
    m_receipt.reset();
    LoadNotice notice;
    const CFiscalMemory memory(m_memoryPath);
    CStateFile::LoadResult loaded = CStateFile(m_statePath).Load();
    if (loaded.outcome == CStateFile::LoadOutcome::kUnavailable) {
        notice.unavailable = true;
        return notice;
    }
    CFiscalMemory::Contents contents = memory.Read();
    PrinterState& ram = loaded.contents.state;

    if (!contents.exists) {
        // A file of the first format takes its fiscal memory along; else the printer is fiscalized now.
        const bool older = loaded.outcome == CStateFile::LoadOutcome::kLoaded && loaded.contents.olderFormat;
        const PrinterState fresh = FreshPrinterState(PrinterNow(0));
        const PrinterState& origin = older ? ram : fresh;
        memory.Create(origin.fiscalization, origin.uniqueNumber, older ? loaded.contents.records : std::vector<FiscalRecord>{});
        // The older state already reflects these records; counting them as seen keeps
        // ApplyMissedRecords from replaying them, which would zero the current day's totals at an
        // old daily report.
        if (older) ram.memoryRecords = static_cast<int>(loaded.contents.records.size());
        contents = memory.Read();
    }
    m_records = contents.records;
    notice.damagedRecords = contents.damagedLines;

    const bool hadMemory = !m_records.empty();
    switch (loaded.outcome) {
        case CStateFile::LoadOutcome::kLoaded:
            m_state = ram;
            break;
        case CStateFile::LoadOutcome::kMissing:
            m_state = FreshPrinterState(PrinterNow(0));
            break;
        case CStateFile::LoadOutcome::kSetAside:
            m_state = FreshPrinterState(PrinterNow(0));
            notice.setAsideAs = loaded.setAsideAs;
            break;
        case CStateFile::LoadOutcome::kUnavailable:
            break;   // answered before anything was touched
    }
    // The fiscal memory has the last word on identity, since a fresh state made above would
    // otherwise carry its own. With a damaged header the state's own values stay.
    if (contents.exists && contents.headerIntact) {
        m_state.fiscalization = contents.fiscalization;
        m_state.uniqueNumber = contents.uniqueNumber;
    }
    m_state.ramClears = 0;
    // The count is rebuilt from the memory, where each clear stores its running number in
    // cancellations: records numbered 1, 2 and 3 give 3. ClearRam adds to this, so it must come
    // later.
    for (const FiscalRecord& record : m_records) {
        if (record.kind == kRamClear) m_state.ramClears = std::max(m_state.ramClears, record.cancellations);
    }
    // A RAM without a file of its own, beside a fiscal memory that has records, was lost.
    const bool ramLost = loaded.outcome == CStateFile::LoadOutcome::kSetAside ||
                         (loaded.outcome == CStateFile::LoadOutcome::kMissing && hadMemory);
    if (ramLost) {
        ClearRam(PrinterNow(0), notice);
    } else {
        ApplyMissedRecords(m_state);
        // A RAM kept before the day's start was recorded: its day is taken to start now.
        if (m_state.DayHasSales() && m_state.dayOpened.year == 0) m_state.dayOpened = Now();
        CStateFile(m_statePath).Save(m_state);
    }
    return notice;
}

// The rates live on in the fiscal memory: a cleared RAM takes the last ones back from there.
void CCashRegister::ClearRam(const DateTime& when, LoadNotice& notice) {
    // Searches from the end, so the newest rate change wins; without one the rates of the fresh
    // state remain.
    const auto lastRates = std::find_if(m_records.rbegin(), m_records.rend(),
                                        [](const FiscalRecord& record) { return record.kind == kRateChange; });
    if (lastRates != m_records.rend()) ApplyRateTexts(lastRates->texts, m_state);
    PrinterState next = m_state;
    next.ramClears = m_state.ramClears + 1;
    next.salesAfterClearPending = true;
    FiscalRecord clear;
    clear.kind = kRamClear;
    clear.when = when;
    // In a RAM clear these two fields carry the reason code and the clear's running number, so
    // after two earlier clears cancellations is 3.
    clear.receipts = kRamClearDamagedMemory;
    clear.cancellations = next.ramClears;
    Commit(next, &clear);
    notice.ramCleared = true;
}

// Records written just before a crash that the RAM file did not see yet: their effect on RAM is redone.
void CCashRegister::ApplyMissedRecords(PrinterState& state) const {
    // memoryRecords is how many records the RAM state has taken in. With 12 taken in and 14 in
    // memory, indexes 12 and 13 are replayed; a negative count is treated as 0.
    for (std::size_t i = static_cast<std::size_t>(std::max(state.memoryRecords, 0)); i < m_records.size(); ++i) {
        const FiscalRecord& record = m_records[i];
        if (record.kind == kDailyReport) {
            // Must reset the same counters as CloseDay, or a report replayed here would leave the
            // old day's figures in the new day.
            state.dayReceipts = 0;
            state.dayCancellations = 0;
            state.dayDatabaseChanges = 0;
            state.dayCancellationTotal = CDecimal();
            state.dayTotals = {};
        } else if (record.kind == kRateChange) {
            ApplyRateTexts(record.texts, state);
        } else if (record.kind == kSalesAfterRamClear) {
            state.salesAfterClearPending = false;
        }
    }
    state.memoryRecords = static_cast<int>(m_records.size());
}

// Stores next and, when given, one fiscal record, whose file is written before the RAM file.
// m_state and m_records change only after the append, or the save when there is no record, has
// succeeded. Callers can therefore pass on a refusal without undoing anything in memory.
Refusal CCashRegister::Commit(PrinterState next, const FiscalRecord* record) {
    // Counts the record about to be appended: 14 stored and one new give 15. If the RAM file stays
    // at 14, the next load replays index 14.
    next.memoryRecords = static_cast<int>(m_records.size()) + (record ? 1 : 0);
    if (!CStateFile::ReadsBack(next)) return {vp::kStateNotSaved, L"stan nie daje się odczytać, nie zapisano go"};
    if (record) {
        if (!CFiscalMemory(m_memoryPath).Append(*record)) return {vp::kStateNotSaved, L"zapis pamięci fiskalnej nie powiódł się"};
        m_records.push_back(*record);
        // The record stands: a RAM file not written now is brought up to it at the next start.
        CStateFile(m_statePath).Save(next);
        m_state = std::move(next);
        return {};
    }
    // No fiscal record exists here to rebuild the change from, so a failed save refuses the
    // operation.
    if (!CStateFile(m_statePath).Save(next)) return {vp::kStateNotSaved, L"zapis pamięci RAM nie powiódł się"};
    m_state = std::move(next);
    return {};
}

DateTime CCashRegister::Now() const { return PrinterNow(m_state.clockOffsetSeconds); }

int CCashRegister::DailyRecordCount() const {
    return static_cast<int>(std::count_if(m_records.begin(), m_records.end(),
                                          [](const FiscalRecord& record) { return record.kind == kDailyReport; }));
}

std::size_t CCashRegister::FreeRecords() const {
    // The comparison comes first because the unsigned subtraction would wrap to a huge number if
    // more records than the capacity were held.
    return m_records.size() >= kFiscalMemoryCapacity ? 0 : kFiscalMemoryCapacity - m_records.size();
}

// The caller's own refusal in printing is passed on only after the register's checks, so an open
// transaction or an unclosed earlier day is reported ahead of it.
Refusal CCashRegister::StartReceipt(int declaredLines, const Refusal& printing) {
    if (m_receipt) return vp::kTransactionOpen;
    if (declaredLines > kMaxDeclaredLines) return {vp::kBadArgument, L"Liczba pozycji " + std::to_wstring(declaredLines) + L", oczekiwano do 80"};
    if (const auto openDay = m_state.EarlierOpenDay(Now())) {
        return {vp::kDailyReportRequired, L"sprzedaż z dnia " + Widen(openDay->DateText()) + L" czeka na raport dobowy"};
    }
    if (printing) return printing;
    m_receipt.emplace(declaredLines);
    return {};
}

Refusal CCashRegister::AddLine(const LineRequest& request) {
    if (!m_receipt) return vp::kNoTransaction;
    if (m_receipt->Full()) return vp::kTooManyLines;
    if (request.refusal) return request.refusal;
    // Letters count from 0: with 3 rates in use, index 2 passes and 3 is refused.
    if (request.line.letter >= m_state.rateCount) return vp::kRateNotInUse;
    if (request.value) return request.value;
    m_receipt->AddLine(request.line);
    return {};
}

Refusal CCashRegister::AddDeposit(const DepositRequest& request) {
    if (!m_receipt) return vp::kNoTransaction;
    if (request.refusal) return request.refusal;
    // A true result means the deposit was not taken in; the refusal then names the receipt's total
    // on the same side, returned or taken.
    if (m_receipt->AddDeposit(request.deposit)) {
        const CDecimal recorded = request.deposit.returned ? m_receipt->DepositsReturned() : m_receipt->DepositsTaken();
        return {vp::kDepositMismatch, L"storno kaucji " + Widen(request.deposit.amount.Format(2)) + L", oczekiwano najwyżej " +
                                          Widen(recorded.Format(2))};
    }
    return {};
}

Refusal CCashRegister::Cancel(bool textsMissing, CDecimal& cancelledValue) {
    if (!m_receipt) return vp::kNoTransaction;
    if (textsMissing) return vp::kMissingArgument;
    cancelledValue = m_receipt->LinesTotal();
    PrinterState next = m_state;
    if (!m_state.DayHasSales()) next.dayOpened = Now();
    ++next.dayCancellations;
    next.dayCancellationTotal += cancelledValue;
    // The receipt stays open if the cancellation cannot be stored, so the cancel can be tried
    // again.
    if (Refusal refusal = Commit(next)) return refusal;
    m_receipt.reset();
    return {};
}

Refusal CCashRegister::CloseReceipt(const EndRequest& request, ClosedReceipt& closed) {
    if (!m_receipt) return vp::kNoTransaction;
    if (request.refusal) return request.refusal;
    const SettlementInput& input = request.input;
    // A receipt with no lines may still close for deposits alone, whether added earlier or sent
    // with the end.
    if (m_receipt->Lines().empty() && m_receipt->Deposits().empty() && input.deposits.empty()) return vp::kEmptyTransaction;
    Settlement& s = closed.settlement;
    if (Refusal refusal = CSettlement::Compute(*m_receipt, input, s)) return refusal;

    PrinterState next = m_state;
    if (!m_state.DayHasSales()) next.dayOpened = Now();
    for (std::size_t i = 0; i < s.letterTotals.size(); ++i) next.dayTotals[i] += s.letterTotals[i];
    // The books: the totalizers grow by exactly what the receipt says, and none is below zero.
    const bool negative = std::any_of(next.dayTotals.begin(), next.dayTotals.end(), [](CDecimal t) { return t < CDecimal(); });
    // With 100.00 in the totals and a receipt of 25.00, the new totals must sum to 125.00. The
    // separate test for negatives catches a letter below zero that the sum would hide, as with
    // 130.00 and -5.00.
    if (negative || Sum(next.dayTotals) != Sum(m_state.dayTotals) + s.afterAdjustment) {
        return {vp::kBooksMismatch, L"paragon " + Widen(s.afterAdjustment.Format(2)) + L", stawki " +
                                        Widen((Sum(next.dayTotals) - Sum(m_state.dayTotals)).Format(2))};
    }
    ++next.receiptNumber;
    ++next.dayReceipts;
    next.cash += s.cash;
    // Recorded before it comes out of the printer: a crash may lose a printout, never a sale.
    FiscalRecord salesAfterClear;
    salesAfterClear.kind = kSalesAfterRamClear;
    salesAfterClear.when = Now();
    const bool firstAfterClear = next.salesAfterClearPending;
    next.salesAfterClearPending = false;
    if (firstAfterClear && FreeRecords() == 0) return vp::kFiscalMemoryFull;
    if (Refusal refusal = Commit(next, firstAfterClear ? &salesAfterClear : nullptr)) return refusal;
    m_receipt.reset();
    // Only the address is kept, so the request must outlive closed. The number is read after
    // Commit has replaced m_state: 41 before the sale gives 42.
    closed.request = &request;
    closed.number = m_state.receiptNumber;
    return {};
}

Refusal CCashRegister::SetHeader(const HeaderRequest& request) {
    if (request.refusal) return request.refusal;
    PrinterState next = m_state;
    next.header = request.header;
    ++next.dayDatabaseChanges;
    return Commit(next);
}

Refusal CCashRegister::SetRates(const RatesRequest& request) {
    if (request.refusal) return request.refusal;
    const DateTime now = Now();
    if (request.confirmedDay && !now.SameDay(*request.confirmedDay)) return vp::kDateMismatch;
    // New rates may not split a day's sales between two sets of rates.
    if (m_state.DayHasSales()) return vp::kDailyReportRequired;
    if (FreeRecords() == 0) return vp::kFiscalMemoryFull;

    PrinterState next = m_state;
    next.rateCount = request.count;
    next.rates = request.rates;
    FiscalRecord record;
    record.kind = kRateChange;
    record.when = now;
    for (int i = 0; i < kRateLetters; ++i) record.texts[static_cast<std::size_t>(i)] = RateText(next, i);
    return Commit(next, &record);
}

// Copies the day's figures into closed before zeroing them in next. If Commit refuses, closed is
// already filled but the day stays open.
Refusal CCashRegister::CloseDay(const DailyReportRequest& request, ClosedDay& closed) {
    if (request.refusal) return request.refusal;
    const DateTime now = Now();
    // The operator confirms the printer's date before it goes into the fiscal memory.
    if (request.dated && !now.SameDay(request.day)) return vp::kDateMismatch;
    if (FreeRecords() == 0) return vp::kFiscalMemoryFull;
    FiscalRecord& record = closed.record;
    record.kind = kDailyReport;
    record.when = now;
    // A day left open past midnight is closed under its own date, at its last second.
    if (const auto openDay = m_state.EarlierOpenDay(now)) record.when = DateTime{openDay->year, openDay->month, openDay->day, 23, 59, 59};
    record.receipts = m_state.dayReceipts;
    record.cancellations = m_state.dayCancellations;
    record.databaseChanges = m_state.dayDatabaseChanges;
    record.cancellationTotal = m_state.dayCancellationTotal.Format(2);
    for (std::size_t i = 0; i < record.texts.size(); ++i) record.texts[i] = m_state.dayTotals[i].Format(2);
    closed.totals = m_state.dayTotals;
    closed.cancellationTotal = m_state.dayCancellationTotal;

    PrinterState next = m_state;
    next.dayReceipts = 0;
    next.dayCancellations = 0;
    next.dayDatabaseChanges = 0;
    next.dayCancellationTotal = CDecimal();
    next.dayTotals = {};
    if (Refusal refusal = Commit(next, &record)) return refusal;
    // Counted after Commit has added the record, so the fifth report gets number 5.
    closed.number = DailyRecordCount();
    return {};
}

Refusal CCashRegister::SetClockOffset(std::int64_t offsetSeconds) {
    if (offsetSeconds == m_state.clockOffsetSeconds) return {};
    const DateTime moved = PrinterNow(offsetSeconds);
    // Fiscal records never go back in time: neither may the clock that dates them.
    if (!m_records.empty() && moved < m_records.back().when) {
        return {vp::kBadDate, L"zegar " + Widen(moved.Text()) + L" przed ostatnim zapisem pamięci fiskalnej " +
                                  Widen(m_records.back().when.Text())};
    }
    if (m_state.DayHasSales() && moved < m_state.dayOpened) {
        return {vp::kBadDate, L"zegar " + Widen(moved.Text()) + L" przed sprzedażą z " + Widen(m_state.dayOpened.Text())};
    }
    m_state.clockOffsetSeconds = offsetSeconds;
    return {};
}

// Gives the later of the two limits that SetClockOffset enforces, or nothing when neither applies:
// a last record at 10:00 and a day opened at 12:00 give 12:00.
std::optional<DateTime> CCashRegister::EarliestClock() const {
    std::optional<DateTime> earliest;
    if (!m_records.empty()) earliest = m_records.back().when;
    if (m_state.DayHasSales() && (!earliest || *earliest < m_state.dayOpened)) earliest = m_state.dayOpened;
    return earliest;
}

// Swaps in a whole new set of books. The record count is set to match, so that the next load has
// nothing to replay, and an open receipt is dropped.
Refusal CCashRegister::Replace(PrinterState state, std::vector<FiscalRecord> records) {
    state.memoryRecords = static_cast<int>(records.size());
    if (!CStateFile::ReadsBack(state)) return {vp::kStateNotSaved, L"stan nie daje się odczytać, nie zapisano go"};
    const std::string memory = CFiscalMemory::Text(state.fiscalization, state.uniqueNumber, records);
    if (!CFiscalMemory(m_memoryPath).Replace(memory) || !CStateFile(m_statePath).Save(state)) {
        return {vp::kStateNotSaved, L"zapis pamięci drukarki nie powiódł się"};
    }
    m_state = std::move(state);
    m_records = std::move(records);
    m_receipt.reset();
    return {};
}

// Both ends belong to the range. The pointers lead into m_records, so they hold only until a
// record is added or the books are replaced.
std::vector<const FiscalRecord*> CCashRegister::DailyRecordsBetween(const DateTime& from, const DateTime& to) const {
    std::vector<const FiscalRecord*> daily;
    for (const FiscalRecord& record : m_records) {
        if (record.kind == kDailyReport && !(record.when < from) && !(to < record.when)) daily.push_back(&record);
    }
    return daily;
}

// Daily reports are numbered from 1 in memory order, skipping other kinds: in report, rate change,
// report, the last is number 2. Matches are appended to records without emptying it first.
Refusal CCashRegister::DailyRecordsNumbered(int from, int to, std::vector<const FiscalRecord*>& records) const {
    if (from < 1 || to < from || to > DailyRecordCount()) return vp::kNoSuchRecord;
    int number = 0;
    for (const FiscalRecord& record : m_records) {
        if (record.kind != kDailyReport) continue;
        ++number;
        if (number >= from && number <= to) records.push_back(&record);
    }
    return {};
}
