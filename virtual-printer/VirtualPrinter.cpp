#include "VirtualPrinter.h"

#include <cstring>
#include <cwchar>

#include "ErrorCodes.h"
#include "SequenceWriter.h"
#include "StateFile.h"

namespace {

constexpr std::size_t kFiscalMemoryCapacity = 2000;
constexpr std::size_t kMaxHeaderLength = 500;
constexpr int kMaxDeclaredLines = 80;
constexpr int kRamClearDamagedMemory = 1;   // the reason code of a RAM clear after a damaged memory

std::wstring Amount(CDecimal value) { return Widen(value.Format(2)); }
std::wstring Minus(CDecimal value) { return L"-" + Amount(value); }
wchar_t Letter(int index) { return static_cast<wchar_t>(L'A' + index); }

int DailyRecordCount(const PrinterState& state) {
    int count = 0;
    for (const FiscalRecord& record : state.records) count += record.kind == kDailyReport ? 1 : 0;
    return count;
}

std::uint8_t CenturyYear(int year) { return static_cast<std::uint8_t>(year % 100); }

const wchar_t* PaymentKindName(int kind) {
    switch (kind) {
        case 1: return L"Karta";
        case 2: return L"Czek";
        case 3: return L"Bon";
        case 5: return L"Kredyt";
        default: return L"Inna";
    }
}

// Reads an optional amount of an end record: only when its part is switched on.
int ReadIf(bool on, const LB_VALUE& value, CDecimal& out) { return on ? ReadAmount(value, out) : vp::kOk; }

// The extra lines of an end record: each of the first `count` must be there.
int ReadLines(int count, const char* const* lines, std::vector<std::wstring>& out) {
    if (count > 0 && lines == nullptr) return vp::kMissingArgument;
    for (int i = 0; i < count; ++i) {
        if (lines[i] == nullptr) return vp::kMissingArgument;
        out.push_back(FromCaller(lines[i]));
    }
    return vp::kOk;
}

}  // namespace

CVirtualPrinter& CVirtualPrinter::Instance() {
    static CVirtualPrinter printer;
    return printer;
}

int CVirtualPrinter::Exchange(std::string_view name, const CFrame& request, unsigned needs,
                              const std::function<int(std::vector<std::string>&)>& command) {
    std::lock_guard lock(m_mutex);
    if (!m_portOpen) return vp::kPortNotOpen;
    Sequence(true, request.Bytes());
    if (!m_answering) {
        m_lastFailed = true;
        return vp::kNoAnswer;
    }
    std::vector<std::string> fields;
    int result = vp::kOk;
    if ((needs & kCurrentSet) && m_config.olderCommandSet) result = vp::kNotSupported;
    else if ((needs & kNoReceipt) && m_receipt) result = vp::kNotDuringTransaction;
    else if ((needs & kPaper) && m_config.faultPaperOut) result = vp::kPaperOut;
    else result = command(fields);
    CFrame answer = CFrame::Answer(name, result);
    for (const std::string& field : fields) answer.Text(field.c_str());
    Sequence(false, answer.Bytes());
    m_lastFailed = result != vp::kOk;
    return result;
}

void CVirtualPrinter::Sequence(bool toPrinter, const std::string& bytes) {
    m_log.Write(toPrinter, bytes);
    CSequenceWriter::Instance().Post(bytes);
}

int CVirtualPrinter::PortOpen(const char* portName, int baudRate) {
    std::lock_guard lock(m_mutex);
    static constexpr int kBaudRates[] = {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};
    const std::wstring port = FromCaller(portName);
    // Any serial port of the computer opens; the printer answers only on its own.
    unsigned number = 0;
    wchar_t tail = 0;
    if (port.size() < 4 || _wcsnicmp(port.c_str(), L"COM", 3) != 0 ||
        std::swscanf(port.c_str() + 3, L"%u%lc", &number, &tail) != 1 || number < 1 || number > 256) {
        return vp::kPortOpenFailed;
    }
    bool knownRate = false;
    for (const int rate : kBaudRates) knownRate = knownRate || rate == baudRate;
    if (!knownRate) return vp::kPortOpenFailed;

    m_config = CConfiguration::Load(LibraryHomeFolder());
    m_portOpen = true;
    m_answering = !m_config.faultNoAnswer && _wcsicmp(port.c_str(), m_config.port.c_str()) == 0 &&
                  baudRate == m_config.baudRate;
    LoadState();
    return vp::kOk;
}

int CVirtualPrinter::PortClose() {
    std::lock_guard lock(m_mutex);
    m_portOpen = false;
    m_answering = false;
    return vp::kOk;
}

int CVirtualPrinter::LoggingStart(const char* fileName) {
    std::lock_guard lock(m_mutex);
    return m_log.Start(fileName) ? vp::kOk : vp::kBadArgument;
}

void CVirtualPrinter::LoadState() {
    const std::wstring home = LibraryHomeFolder();
    if (m_stateLoaded && home == m_home) return;
    m_home = home;
    m_stateLoaded = true;
    m_receipt.reset();
    m_readCursor = 0;
    CStateFile::LoadResult loaded = CStateFile(m_home + L"\\BrivantServiceLibrary.state").Load();
    switch (loaded.outcome) {
        case CStateFile::LoadOutcome::kLoaded:
            m_state = std::move(loaded.state);
            return;
        case CStateFile::LoadOutcome::kMissing:
            m_state = FreshPrinterState(Now());
            break;
        case CStateFile::LoadOutcome::kSetAside: {
            // The memory is gone: the printer starts with a RAM clear, records it, and says so once.
            m_state = FreshPrinterState(Now());
            m_state.ramClears = 1;
            m_state.salesAfterClearPending = true;
            FiscalRecord clear;
            clear.kind = kRamClear;
            clear.when = Now();
            clear.receipts = kRamClearDamagedMemory;
            clear.cancellations = m_state.ramClears;
            m_state.records.push_back(clear);
            m_roll.Rule(L'*');
            m_roll.Center(L"ZEROWANIE PAMIĘCI RAM");
            m_roll.Line(L"Pamięć drukarki była nieczytelna.");
            m_roll.Line(L"Odłożono ją jako:");
            m_roll.Line(loaded.setAsideAs);
            m_roll.Center(Widen(clear.when.Text()));
            m_roll.Rule(L'*');
            m_roll.Feed();
            break;
        }
    }
    SaveState();
}

void CVirtualPrinter::SaveState() { CStateFile(m_home + L"\\BrivantServiceLibrary.state").Save(m_state); }

DateTime CVirtualPrinter::Now() const { return PrinterNow(m_state.clockOffsetSeconds); }

void CVirtualPrinter::AppendRecord(FiscalRecord record) { m_state.records.push_back(std::move(record)); }

int CVirtualPrinter::CashRegisterStatus(GetStatus_CashRegister_PARAMS& status) {
    status.word0 = m_receipt ? 1u : 0u;
    status.word1 = static_cast<std::uint32_t>(m_errorMode);
    status.statusWord = m_config.faultPaperOut ? 1u : 0u;   // bit 0: out of paper
    status.word3 = static_cast<std::uint32_t>(m_state.receiptNumber);
    return vp::kOk;
}

int CVirtualPrinter::SetErrorMode(int mode) {
    if (m_config.faultLbserm25) return vp::kErrorModeAlreadySet;
    if (mode < 0 || mode > 3) return vp::kBadArgument;
    m_errorMode = mode;
    return vp::kOk;
}

int CVirtualPrinter::SetHeader(const char* header, const char*, const char*) {
    if (header == nullptr) return vp::kMissingArgument;
    if (std::strlen(header) > kMaxHeaderLength) return vp::kTextTooLong;
    m_state.header = header;
    ++m_state.dayDatabaseChanges;
    SaveState();
    return vp::kOk;
}

int CVirtualPrinter::SetRates(const LBSETPTU_PARAMS& params) {
    if (params.count < 1 || params.count > kRateLetters) return vp::kBadRates;
    if (params.rates == nullptr) return vp::kMissingArgument;
    std::array<VatRate, kRateLetters> rates{};
    for (int i = 0; i < params.count; ++i) {
        const LB_VALUE& value = params.rates[i];
        if (value.text == nullptr) return vp::kMissingArgument;
        if (std::strcmp(value.text, "100") == 0) {
            rates[static_cast<std::size_t>(i)].exempt = true;
            continue;
        }
        CDecimal percent;
        if (const int code = ReadAmount(value, percent)) return code;
        if (percent >= CDecimal::FromUnits(100)) return vp::kBadRates;
        rates[static_cast<std::size_t>(i)].percent = percent;
    }
    const DateTime now = Now();
    if (params.dateFlag != 0) {
        const int year = FullYear(params.year);
        if (!IsValidDate(year, params.month, params.day)) return vp::kBadDate;
        if (!now.SameDay(DateTime{year, params.month, params.day})) return vp::kDateMismatch;
    }
    // New rates may not split a day's sales between two sets of rates.
    if (m_state.DayHasSales()) return vp::kDailyReportRequired;
    if (m_state.records.size() >= kFiscalMemoryCapacity) return vp::kFiscalMemoryFull;

    m_state.rateCount = params.count;
    m_state.rates = rates;
    FiscalRecord record;
    record.kind = kRateChange;
    record.when = now;
    for (int i = 0; i < kRateLetters; ++i) record.texts[static_cast<std::size_t>(i)] = RateText(m_state, i);
    AppendRecord(record);
    SaveState();

    PrintHeader(L"ZMIANA STAWEK PTU");
    for (int i = 0; i < kRateLetters; ++i) {
        m_roll.LeftRight(std::wstring(L"PTU ") + Letter(i), Widen(RateText(m_state, i)) + (i < m_state.rateCount && !m_state.rates[static_cast<std::size_t>(i)].exempt ? L" %" : L""));
    }
    m_roll.Rule();
    m_roll.Feed();
    return vp::kOk;
}

int CVirtualPrinter::ReadClock(LBSENDCK_PARAMS& clock) {
    const DateTime now = Now();
    clock.year = CenturyYear(now.year);
    clock.month = static_cast<std::uint8_t>(now.month);
    clock.day = static_cast<std::uint8_t>(now.day);
    clock.unread[0] = static_cast<std::uint8_t>(now.hour);
    clock.unread[1] = static_cast<std::uint8_t>(now.minute);
    clock.unread[2] = static_cast<std::uint8_t>(now.second);
    return vp::kOk;
}

void CVirtualPrinter::PrintHeader(const wchar_t* title) {
    const std::wstring header = FromCaller(m_state.header.c_str());
    std::size_t start = 0;
    while (start <= header.size()) {
        const std::size_t end = header.find_first_of(L"\r\n", start);
        const std::wstring line = header.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start);
        if (!line.empty()) m_roll.Center(line);
        if (end == std::wstring::npos) break;
        start = end + 1;
    }
    m_roll.Rule();
    m_roll.LeftRight(Widen(Now().Text().substr(0, 16)), L"nr " + std::to_wstring(m_state.receiptNumber + 1));
    if (!m_state.fiscalMode) m_roll.Center(L"TRYB SZKOLENIOWY");
    m_roll.Center(title);
    m_roll.Rule();
}

// A report ends with the register and the cashier that asked for it.
void CVirtualPrinter::PrintSignedEnd(const char* registerNo, const char* cashier) {
    m_roll.LeftRight(FromCaller(registerNo), FromCaller(cashier));
    m_roll.Rule(L'=');
    m_roll.Line(L"");
    m_roll.Feed();
}

int CVirtualPrinter::StartTransaction(std::uint8_t lineCount) {
    if (m_receipt) return vp::kTransactionOpen;
    if (lineCount > kMaxDeclaredLines) return vp::kBadArgument;
    if (m_config.faultPaperOut) return vp::kPaperOut;
    m_receipt.emplace(lineCount);
    PrintHeader(L"PARAGON FISKALNY");
    m_roll.Feed();
    return vp::kOk;
}

int CVirtualPrinter::AddLine(const LBTRSLN_PARAMS& params) {
    if (!m_receipt) return vp::kNoTransaction;
    if (const int code = m_receipt->AddLine(params, m_state)) return code;
    const SaleLine& line = m_receipt->Lines().back();
    m_roll.Line(line.name);
    m_roll.LeftRight(L"  " + Widen(line.quantity.FormatShort() + " x " + line.price.Format(2)),
                     Amount(line.gross) + L" " + Letter(line.letter));
    if (!line.adjustment.IsZero()) {
        m_roll.LeftRight(L"  " + line.adjustmentLabel, (line.surcharge ? Amount(line.adjustment) : Minus(line.adjustment)) + L"  ");
    }
    m_roll.Feed();
    return vp::kOk;
}

int CVirtualPrinter::AddDeposit(const LBDEP_PARAMS& params, bool returned, bool storno) {
    if (!m_receipt) return vp::kNoTransaction;
    if (const int code = m_receipt->AddDeposit(params, returned, storno)) return code;
    const DepositLine& deposit = m_receipt->Deposits().back();
    std::wstring label = storno ? L"Storno kaucji " : L"Kaucja ";
    label += returned ? L"zwrócona" : L"pobrana";
    if (!deposit.number.empty()) label += L" nr " + deposit.number;
    const bool negative = returned != storno;
    m_roll.LeftRight(label, negative ? Minus(deposit.amount) : Amount(deposit.amount));
    if (!deposit.quantity.empty()) m_roll.Line(L"  ilość " + deposit.quantity);
    m_roll.Feed();
    return vp::kOk;
}

int CVirtualPrinter::CancelTransaction(const char* registerNo, const char* cashier, bool withTexts) {
    if (!m_receipt) return vp::kNoTransaction;
    if (withTexts && (registerNo == nullptr || cashier == nullptr)) return vp::kMissingArgument;
    const CDecimal value = m_receipt->LinesTotal();
    m_receipt.reset();
    ++m_state.dayCancellations;
    m_state.dayCancellationTotal += value;
    SaveState();
    m_roll.Rule();
    m_roll.Center(L"PARAGON ANULOWANY");
    m_roll.LeftRight(L"Wartość anulowana", Amount(value));
    if (withTexts) m_roll.LeftRight(FromCaller(registerNo), FromCaller(cashier));
    m_roll.Rule(L'=');
    m_roll.Line(L"");
    m_roll.Feed();
    return vp::kOk;
}

int CVirtualPrinter::EndTransaction(const LBTRXEND1_PARAMS& p) {
    if (!m_receipt) return vp::kNoTransaction;
    if (p.registerNo == nullptr || p.cashier == nullptr) return vp::kMissingArgument;
    if (p.hasSystemNumber && p.systemNumber == nullptr) return vp::kMissingArgument;
    if (p.discountKind > 4) return vp::kBadDiscount;
    if (p.lineCount > 3 || p.paymentCount > 5) return vp::kBadArgument;
    std::vector<std::wstring> extraLines;
    if (const int code = ReadLines(p.lineCount, p.lines, extraLines)) return code;
    SettlementInput input;
    if (const int code = ReadAmount(p.total, input.total)) return code;
    input.hasDsp = true;
    if (const int code = ReadAmount(p.dsp, input.dsp)) return code;
    input.adjustmentKind = p.discountKind;
    if (const int code = ReadIf(p.discountKind != 0, p.discountValue, input.adjustmentValue)) return code;
    if (p.paymentCount > 0 && (p.paymentKinds == nullptr || p.paymentNames == nullptr || p.paymentAmounts == nullptr)) {
        return vp::kMissingArgument;
    }
    for (int i = 0; i < p.paymentCount; ++i) {
        const int kind = p.paymentKinds[i];
        if (kind < 1 || kind > 5) return vp::kBadArgument;
        if (p.paymentNames[i] == nullptr) return vp::kMissingArgument;
        Payment payment;
        payment.label = std::wstring(PaymentKindName(kind)) + L" " + FromCaller(p.paymentNames[i]);
        if (const int code = ReadAmount(p.paymentAmounts[i], payment.amount)) return code;
        if (payment.amount.IsZero()) return vp::kBadArgument;
        input.payments.push_back(std::move(payment));
    }
    struct DepositList {
        bool returned;
        int count;
        const char* const* numbers;
        const LB_VALUE* quantities;
        const LB_VALUE* amounts;
    };
    for (const DepositList& list : {DepositList{false, p.depositTakenCount, p.depositTakenNumbers, p.depositTakenQuantities, p.depositTakenAmounts},
                                    DepositList{true, p.depositReturnedCount, p.depositReturnedNumbers, p.depositReturnedQuantities, p.depositReturnedAmounts}}) {
        if (list.count > 0 && (list.numbers == nullptr || list.quantities == nullptr || list.amounts == nullptr)) {
            return vp::kMissingArgument;
        }
        for (int i = 0; i < list.count; ++i) {
            DepositLine deposit;
            deposit.returned = list.returned;
            if (list.numbers[i] == nullptr) return vp::kMissingArgument;
            deposit.number = FromCaller(list.numbers[i]);
            CDecimal quantity;
            if (const int code = ReadAmount(list.quantities[i], quantity, 3)) return code;
            deposit.quantity = Widen(quantity.FormatShort());
            if (const int code = ReadAmount(list.amounts[i], deposit.amount)) return code;
            input.deposits.push_back(std::move(deposit));
        }
    }
    input.hasPaid = p.hasPaid != 0;
    if (const int code = ReadIf(input.hasPaid, p.paid, input.paid)) return code;
    input.hasChange = p.hasChange != 0;
    if (const int code = ReadIf(input.hasChange, p.change, input.change)) return code;

    std::wstring footer = FromCaller(p.registerNo) + L"  " + FromCaller(p.cashier);
    if (p.hasSystemNumber) extraLines.insert(extraLines.begin(), L"Nr systemowy: " + FromCaller(p.systemNumber));
    return FinishReceipt(input, extraLines, footer);
}

int CVirtualPrinter::EndTransactionOlder(const O_LBTRXEND_PARAMS& p) {
    if (!m_receipt) return vp::kNoTransaction;
    if (p.code == nullptr) return vp::kMissingArgument;
    if (p.lineCount > 5) return vp::kBadArgument;
    if (p.discountKind > 2) return vp::kBadDiscount;
    std::vector<std::wstring> extraLines;
    if (const int code = ReadLines(p.lineCount, p.lines, extraLines)) return code;
    SettlementInput input;
    if (const int code = ReadAmount(p.total, input.total)) return code;
    input.adjustmentKind = p.discountKind;   // 1 and 2 are a discount and a surcharge rate, as in the current set
    if (const int code = ReadIf(p.discountKind != 0, p.discountValue, input.adjustmentValue)) return code;
    struct Form {
        bool on;
        const wchar_t* kind;
        const char* name;
        const LB_VALUE& amount;
    };
    for (const Form& form : {Form{p.hasCard != 0, L"Karta", p.cardName, p.cardAmount},
                             Form{p.hasCheque != 0, L"Czek", p.chequeName, p.chequeAmount},
                             Form{p.hasVoucher != 0, L"Bon", p.voucherName, p.voucherAmount}}) {
        if (!form.on) continue;
        if (form.name == nullptr) return vp::kMissingArgument;
        Payment payment;
        payment.label = std::wstring(form.kind) + L" " + FromCaller(form.name);
        if (const int code = ReadAmount(form.amount, payment.amount)) return code;
        if (payment.amount.IsZero()) return vp::kBadArgument;
        input.payments.push_back(std::move(payment));
    }
    for (const bool returned : {false, true}) {
        if (!(returned ? p.hasDepositReturned : p.hasDepositTaken)) continue;
        DepositLine deposit;
        deposit.returned = returned;
        if (const int code = ReadAmount(returned ? p.depositReturnedAmount : p.depositTakenAmount, deposit.amount)) return code;
        input.deposits.push_back(std::move(deposit));
    }
    input.hasPaid = p.hasPaid != 0;
    if (const int code = ReadIf(input.hasPaid, p.paid, input.paid)) return code;
    input.hasChange = p.hasChange != 0;
    if (const int code = ReadIf(input.hasChange, p.change, input.change)) return code;
    return FinishReceipt(input, extraLines, L"Kod: " + FromCaller(p.code));
}

int CVirtualPrinter::FinishReceipt(const SettlementInput& input, const std::vector<std::wstring>& extraLines,
                                   const std::wstring& footer) {
    if (m_receipt->Lines().empty() && m_receipt->Deposits().empty() && input.deposits.empty()) return vp::kEmptyTransaction;
    Settlement s;
    if (const int code = CSettlement::Compute(*m_receipt, input, s)) return code;

    m_roll.Rule();
    if (!s.adjustment.IsZero()) {
        m_roll.LeftRight(L"Suma pozycji", Amount(s.linesTotal));
        m_roll.LeftRight(s.adjustmentLabel, s.surcharge ? Amount(s.adjustment) : Minus(s.adjustment));
    }
    CDecimal vatSum;
    for (int i = 0; i < kRateLetters; ++i) {
        const CDecimal total = s.letterTotals[static_cast<std::size_t>(i)];
        if (total.IsZero()) continue;
        const VatRate& rate = m_state.rates[static_cast<std::size_t>(i)];
        if (rate.exempt) {
            m_roll.LeftRight(std::wstring(L"Sprzedaż zwolniona ") + Letter(i), Amount(total));
            continue;
        }
        const CDecimal vat = total.VatIncluded(rate.percent);
        vatSum += vat;
        m_roll.LeftRight(std::wstring(L"Sprzedaż opodatkowana ") + Letter(i), Amount(total));
        m_roll.LeftRight(std::wstring(L"PTU ") + Letter(i) + L" " + Widen(rate.percent.FormatShort()) + L"%", Amount(vat));
    }
    m_roll.LeftRight(L"SUMA PTU", Amount(vatSum));
    m_roll.LeftRight(L"SUMA PLN", Amount(s.afterAdjustment));
    for (const DepositLine& deposit : input.deposits) {
        std::wstring label = deposit.returned ? L"Kaucja zwrócona" : L"Kaucja pobrana";
        if (!deposit.number.empty()) label += L" nr " + deposit.number;
        m_roll.LeftRight(label, deposit.returned ? Minus(deposit.amount) : Amount(deposit.amount));
    }
    if (!s.depositsTaken.IsZero()) m_roll.LeftRight(L"Kaucje pobrane", Amount(s.depositsTaken));
    if (!s.depositsReturned.IsZero()) m_roll.LeftRight(L"Kaucje zwrócone", Minus(s.depositsReturned));
    m_roll.LeftRight(L"DO ZAPŁATY", Amount(s.due));
    for (const Payment& payment : input.payments) m_roll.LeftRight(payment.label, Amount(payment.amount));
    if (!s.paidCash.IsZero() || input.payments.empty()) m_roll.LeftRight(L"Gotówka", Amount(s.paidCash));
    if (!s.change.IsZero() || input.hasChange) m_roll.LeftRight(L"Reszta", Amount(s.change));
    m_roll.Rule();
    for (const std::wstring& line : extraLines) m_roll.Line(line);
    m_roll.LeftRight(L"#" + std::to_wstring(m_state.receiptNumber + 1) + L" " + footer, Widen(Now().Text().substr(11, 5)));
    m_roll.Center(L"\x25A0 " + Widen(m_state.uniqueNumber));
    m_roll.Rule(L'=');
    m_roll.Line(L"");

    // Recorded before it comes out of the printer: a crash may lose a printout, never a sale.
    for (std::size_t i = 0; i < s.letterTotals.size(); ++i) m_state.dayTotals[i] += s.letterTotals[i];
    ++m_state.receiptNumber;
    ++m_state.dayReceipts;
    m_state.cash += s.cash;
    if (m_state.salesAfterClearPending) {
        FiscalRecord record;
        record.kind = kSalesAfterRamClear;
        record.when = Now();
        AppendRecord(record);
        m_state.salesAfterClearPending = false;
    }
    m_receipt.reset();
    SaveState();
    m_roll.Feed();
    return vp::kOk;
}

int CVirtualPrinter::DailyReport(const LBDAYREP_PARAMS& params) {
    const DateTime now = Now();
    if (params.dateFlag != 0) {
        const int year = FullYear(params.year);
        if (!IsValidDate(year, params.month, params.day)) return vp::kBadDate;
        // The operator confirms the printer's date before it goes into the fiscal memory.
        if (!now.SameDay(DateTime{year, params.month, params.day})) return vp::kDateMismatch;
    }
    if (m_state.records.size() >= kFiscalMemoryCapacity) return vp::kFiscalMemoryFull;
    FiscalRecord record;
    record.kind = kDailyReport;
    record.when = now;
    record.receipts = m_state.dayReceipts;
    record.cancellations = m_state.dayCancellations;
    record.databaseChanges = m_state.dayDatabaseChanges;
    record.cancellationTotal = m_state.dayCancellationTotal.Format(2);
    for (std::size_t i = 0; i < record.texts.size(); ++i) record.texts[i] = m_state.dayTotals[i].Format(2);
    AppendRecord(record);

    PrintHeader(L"RAPORT DOBOWY FISKALNY");
    m_roll.LeftRight(L"Raport nr", std::to_wstring(DailyRecordCount(m_state)));
    CDecimal sum;
    for (int i = 0; i < kRateLetters; ++i) {
        m_roll.LeftRight(std::wstring(L"Sprzedaż ") + Letter(i) + L" (" + Widen(RateText(m_state, i)) + L")",
                         Amount(m_state.dayTotals[static_cast<std::size_t>(i)]));
        sum += m_state.dayTotals[static_cast<std::size_t>(i)];
    }
    m_roll.LeftRight(L"RAZEM", Amount(sum));
    m_roll.LeftRight(L"Paragony", std::to_wstring(record.receipts));
    m_roll.LeftRight(L"Paragony anulowane", std::to_wstring(record.cancellations));
    m_roll.LeftRight(L"Wartość anulowana", Amount(m_state.dayCancellationTotal));
    m_roll.LeftRight(L"Zmiany bazy", std::to_wstring(record.databaseChanges));
    m_roll.LeftRight(FromCaller(params.registerNo), FromCaller(params.cashier));
    m_roll.Rule(L'=');
    m_roll.Line(L"");

    m_state.dayReceipts = 0;
    m_state.dayCancellations = 0;
    m_state.dayDatabaseChanges = 0;
    m_state.dayCancellationTotal = CDecimal();
    m_state.dayTotals = {};
    SaveState();
    m_roll.Feed();
    return vp::kOk;
}

void CVirtualPrinter::PrintDailyRecordSums(const std::vector<const FiscalRecord*>& records) {
    m_roll.LeftRight(L"Raporty dobowe", std::to_wstring(records.size()));
    std::array<CDecimal, kRateLetters> sums{};
    int receipts = 0;
    int cancellations = 0;
    for (const FiscalRecord* record : records) {
        receipts += record->receipts;
        cancellations += record->cancellations;
        for (std::size_t i = 0; i < sums.size(); ++i) {
            if (const auto value = CDecimal::Parse(record->texts[i].c_str(), 2)) sums[i] += *value;
        }
    }
    CDecimal total;
    for (int i = 0; i < kRateLetters; ++i) {
        m_roll.LeftRight(std::wstring(L"Sprzedaż ") + Letter(i), Amount(sums[static_cast<std::size_t>(i)]));
        total += sums[static_cast<std::size_t>(i)];
    }
    m_roll.LeftRight(L"RAZEM", Amount(total));
    m_roll.LeftRight(L"Paragony", std::to_wstring(receipts));
    m_roll.LeftRight(L"Paragony anulowane", std::to_wstring(cancellations));
}

int CVirtualPrinter::PeriodicReportByDate(const LBFSKREP_D_PARAMS& p) {
    const DateTime from{FullYear(p.fromYear), p.fromMonth, p.fromDay, 0, 0, 0};
    const DateTime to{FullYear(p.toYear), p.toMonth, p.toDay, 23, 59, 59};
    if (!IsValidDate(from.year, from.month, from.day) || !IsValidDate(to.year, to.month, to.day) || to < from) {
        return vp::kBadDate;
    }
    std::vector<const FiscalRecord*> daily;
    for (const FiscalRecord& record : m_state.records) {
        if (record.kind == kDailyReport && !(record.when < from) && !(to < record.when)) daily.push_back(&record);
    }
    PrintHeader(L"RAPORT OKRESOWY");
    m_roll.LeftRight(L"Od", Widen(from.DateText()));
    m_roll.LeftRight(L"Do", Widen(to.DateText()));
    PrintDailyRecordSums(daily);
    PrintSignedEnd(p.registerNo, p.cashier);
    return vp::kOk;
}

int CVirtualPrinter::PeriodicReportByRecord(const LBFSKREP_R_PARAMS& p) {
    const int count = DailyRecordCount(m_state);
    if (p.fromRecord < 1 || p.toRecord < p.fromRecord || p.toRecord > count) return vp::kNoSuchRecord;
    std::vector<const FiscalRecord*> daily;
    int number = 0;
    for (const FiscalRecord& record : m_state.records) {
        if (record.kind != kDailyReport) continue;
        ++number;
        if (number >= p.fromRecord && number <= p.toRecord) daily.push_back(&record);
    }
    PrintHeader(L"RAPORT OKRESOWY");
    m_roll.LeftRight(L"Rekordy", std::to_wstring(p.fromRecord) + L" - " + std::to_wstring(p.toRecord));
    PrintDailyRecordSums(daily);
    PrintSignedEnd(p.registerNo, p.cashier);
    return vp::kOk;
}

int CVirtualPrinter::CashierReport(const LBCSHREP_PARAMS& p) {
    PrintHeader(L"RAPORT KASJERA");
    m_roll.LeftRight(L"Zmiana", FromCaller(p.shift));
    m_roll.LeftRight(L"Kasjer", FromCaller(p.cashier));
    m_roll.LeftRight(L"Kasa", FromCaller(p.registerNo));
    CDecimal sum;
    for (const CDecimal& total : m_state.dayTotals) sum += total;
    m_roll.LeftRight(L"Sprzedaż", Amount(sum));
    m_roll.LeftRight(L"Paragony", std::to_wstring(m_state.dayReceipts));
    m_roll.LeftRight(L"Paragony anulowane", std::to_wstring(m_state.dayCancellations));
    m_roll.LeftRight(L"Gotówka w kasie", Amount(m_state.cash));
    m_roll.Rule(L'=');
    m_roll.Line(L"");
    m_roll.Feed();
    return vp::kOk;
}

int CVirtualPrinter::ShiftReport(const LBCSHREP2_PARAMS& p) {
    for (const char* text : {p.shift, p.registerNo, p.cashier, p.timeFrom, p.timeTo}) {
        if (text == nullptr) return vp::kMissingArgument;
    }
    if (p.paymentCount > 0 && (p.paymentKinds == nullptr || p.paymentNames == nullptr || p.paymentAmounts == nullptr)) {
        return vp::kMissingArgument;
    }
    if ((p.depositTakenCount > 0 && (p.depositTakenNames == nullptr || p.depositTakenAmounts == nullptr)) ||
        (p.depositReturnedCount > 0 && (p.depositReturnedNames == nullptr || p.depositReturnedAmounts == nullptr))) {
        return vp::kMissingArgument;
    }
    std::array<CDecimal, 6> amounts{};
    const LB_VALUE* const amountFields[] = {&p.amount1, &p.amount2, &p.amount3, &p.amount4, &p.amount5, &p.amount6};
    for (std::size_t i = 0; i < amounts.size(); ++i) {
        if (const int code = ReadAmount(*amountFields[i], amounts[i])) return code;
    }
    std::vector<std::pair<std::wstring, CDecimal>> payments;
    for (int i = 0; i < p.paymentCount; ++i) {
        if (p.paymentKinds[i] < 1 || p.paymentKinds[i] > 5) return vp::kBadArgument;
        if (p.paymentNames[i] == nullptr) return vp::kMissingArgument;
        CDecimal amount;
        if (const int code = ReadAmount(p.paymentAmounts[i], amount)) return code;
        payments.emplace_back(std::wstring(PaymentKindName(p.paymentKinds[i])) + L" " + FromCaller(p.paymentNames[i]), amount);
    }
    struct DepositList {
        const wchar_t* title;
        int count;
        const char* const* names;
        const LB_VALUE* amounts;
        const LB_VALUE& sum;
    };
    std::vector<std::pair<std::wstring, CDecimal>> deposits[2];
    CDecimal sums[2];
    const DepositList lists[] = {{L"Kaucje pobrane", p.depositTakenCount, p.depositTakenNames, p.depositTakenAmounts, p.depositTakenSum},
                                 {L"Kaucje zwrócone", p.depositReturnedCount, p.depositReturnedNames, p.depositReturnedAmounts, p.depositReturnedSum}};
    for (std::size_t k = 0; k < 2; ++k) {
        CDecimal listed;
        for (int i = 0; i < lists[k].count; ++i) {
            if (lists[k].names[i] == nullptr) return vp::kMissingArgument;
            CDecimal amount;
            if (const int code = ReadAmount(lists[k].amounts[i], amount)) return code;
            listed += amount;
            deposits[k].emplace_back(FromCaller(lists[k].names[i]), amount);
        }
        if (const int code = ReadAmount(lists[k].sum, sums[k])) return code;
        if (sums[k] != listed) return vp::kDepositMismatch;
    }

    PrintHeader(L"RAPORT ZMIANOWY");
    m_roll.LeftRight(L"Zmiana", FromCaller(p.shift));
    m_roll.LeftRight(L"Kasa", FromCaller(p.registerNo));
    m_roll.LeftRight(L"Kasjer", FromCaller(p.cashier));
    m_roll.LeftRight(L"Od", FromCaller(p.timeFrom));
    m_roll.LeftRight(L"Do", FromCaller(p.timeTo));
    m_roll.Rule();
    static constexpr const wchar_t* kAmountNames[] = {L"Sprzedaż brutto", L"Gotówka", L"Wpłaty", L"Wypłaty",
                                                       L"Rabaty", L"Stan początkowy"};
    for (std::size_t i = 0; i < amounts.size(); ++i) m_roll.LeftRight(kAmountNames[i], Amount(amounts[i]));
    if (!payments.empty()) m_roll.Line(L"Formy płatności");
    for (const auto& [label, amount] : payments) m_roll.LeftRight(L"  " + label, Amount(amount));
    for (std::size_t k = 0; k < 2; ++k) {
        if (deposits[k].empty()) continue;
        m_roll.Line(lists[k].title);
        for (const auto& [label, amount] : deposits[k]) m_roll.LeftRight(L"  " + label, Amount(amount));
        m_roll.LeftRight(L"  Razem", Amount(sums[k]));
    }
    m_roll.Rule();
    m_roll.LeftRight(L"Liczba paragonów", std::to_wstring(p.number1));
    m_roll.LeftRight(L"Paragony anulowane", std::to_wstring(p.number2));
    m_roll.LeftRight(L"Liczba pozycji", std::to_wstring(p.number3));
    m_roll.Rule(L'=');
    m_roll.Line(L"");
    m_roll.Feed();
    return vp::kOk;
}

int CVirtualPrinter::LongStatus(LBFSTRQ_PARAMS& status) {
    O_LBFSTRQ_PARAMS older{};
    std::uint8_t flag = 0;
    OlderStatus(flag, older);
    status.prevSeqError = older.prevSeqError;
    status.mode = older.mode;
    status.transactionActive = older.transactionActive;
    status.trf = 0;   // no transfer of a receipt to another register is ever under way
    status.unread = 0;
    status.ramClears = older.ramClears;
    status.lastRecordYear = older.lastRecordYear;
    status.lastRecordMonth = older.lastRecordMonth;
    status.lastRecordDay = older.lastRecordDay;
    for (int i = 0; i < kRateLetters; ++i) {
        status.rateText[i] = older.rateText[i];
        status.totalizerText[i] = older.totalizerText[i];
    }
    status.receipts = older.receipts;
    status.cash = older.cash;
    status.uniqueNumber = older.uniqueNumber;
    return vp::kOk;
}

int CVirtualPrinter::OlderStatus(std::uint8_t& flag, O_LBFSTRQ_PARAMS& status) {
    flag = static_cast<std::uint8_t>(m_errorMode);
    status.prevSeqError = m_lastFailed ? 1 : 0;
    status.mode = m_state.fiscalMode ? 1 : 0;
    status.transactionActive = m_receipt ? 1 : 0;
    status.unread = 0;
    status.ramClears = static_cast<std::uint8_t>(std::min(m_state.ramClears, 255));
    const DateTime last = m_state.records.empty() ? DateTime{2000, 0, 0} : m_state.records.back().when;
    status.lastRecordYear = CenturyYear(last.year);
    status.lastRecordMonth = static_cast<std::uint8_t>(last.month);
    status.lastRecordDay = static_cast<std::uint8_t>(last.day);
    for (int i = 0; i < kRateLetters; ++i) {
        const auto index = static_cast<std::size_t>(i);
        m_statusRates[index] = RateText(m_state, i);
        m_statusTotals[index] = m_state.dayTotals[index].Format(2);
        status.rateText[i] = m_statusRates[index].c_str();
        status.totalizerText[i] = m_statusTotals[index].c_str();
    }
    status.receipts = m_state.receiptNumber;
    m_statusCash = m_state.cash.Format(2);
    status.cash = m_statusCash.c_str();
    status.uniqueNumber = m_state.uniqueNumber.c_str();
    return vp::kOk;
}

int CVirtualPrinter::FiscalSummary(LBFSTRQ24_PARAMS& summary) {
    summary.fiscalizationYear = m_state.fiscalization.year;
    summary.fiscalizationMonth = static_cast<std::uint8_t>(m_state.fiscalization.month);
    summary.fiscalizationDay = static_cast<std::uint8_t>(m_state.fiscalization.day);
    summary.dailyRecords = DailyRecordCount(m_state);
    summary.freeRecords = static_cast<std::int32_t>(kFiscalMemoryCapacity - m_state.records.size());
    summary.blockedGoods = 0;   // the virtual printer keeps no goods database to block
    for (int i = 0; i < kRateLetters; ++i) {
        const auto index = static_cast<std::size_t>(i);
        std::string text = "PTU ";
        text += static_cast<char>('A' + i);
        text += ' ';
        text += RateText(m_state, i);
        if (i < m_state.rateCount && !m_state.rates[index].exempt) text += "%";
        m_summaryTexts[index] = text;
        summary.receiptText[i] = m_summaryTexts[index].c_str();
    }
    return vp::kOk;
}

int CVirtualPrinter::PositionByDate(const LBFSTRQ25_PARAMS& from) {
    const DateTime when{FullYear(from.year), from.month, from.day, from.hour, from.minute, from.second};
    if (!IsValidDate(when.year, when.month, when.day) || !IsValidTime(when.hour, when.minute, when.second)) {
        return vp::kBadDate;
    }
    // The first record at or after the moment; past the last one the reading ends at once.
    m_readCursor = 0;
    while (m_readCursor < m_state.records.size() && m_state.records[m_readCursor].when < when) ++m_readCursor;
    return vp::kOk;
}

int CVirtualPrinter::PositionByNumber(std::int32_t recordNumber) {
    // Records count from 1; 0 stands for the first record.
    if (recordNumber < 0 || static_cast<std::size_t>(recordNumber) > m_state.records.size()) return vp::kNoSuchRecord;
    m_readCursor = recordNumber == 0 ? 0 : static_cast<std::size_t>(recordNumber) - 1;
    return vp::kOk;
}

int CVirtualPrinter::ReadRecord(LBFSTRQ27_PARAMS& record, std::uint8_t& recordType) {
    record = LBFSTRQ27_PARAMS{};
    if (m_readCursor >= m_state.records.size()) {
        recordType = 25;
        return vp::kOk;
    }
    m_lastRead = m_state.records[m_readCursor++];
    recordType = static_cast<std::uint8_t>(m_lastRead.kind);
    record.year = m_lastRead.when.year;
    record.month = static_cast<std::uint8_t>(m_lastRead.when.month);
    record.day = static_cast<std::uint8_t>(m_lastRead.when.day);
    record.hour = static_cast<std::uint8_t>(m_lastRead.when.hour);
    record.minute = static_cast<std::uint8_t>(m_lastRead.when.minute);
    record.second = static_cast<std::uint8_t>(m_lastRead.when.second);
    switch (m_lastRead.kind) {
    case kDailyReport:
        record.receipts = m_lastRead.receipts;
        record.cancellations = m_lastRead.cancellations;
        record.databaseChanges = m_lastRead.databaseChanges;
        record.cancellationTotal = m_lastRead.cancellationTotal.c_str();
        for (std::size_t i = 0; i < m_lastRead.texts.size(); ++i) record.totalizerText[i] = m_lastRead.texts[i].c_str();
        break;
    case kRamClear:
        record.reason = m_lastRead.receipts;
        record.clearNumber = m_lastRead.cancellations;
        break;
    case kRateChange:
        for (std::size_t i = 0; i < m_lastRead.texts.size(); ++i) record.rateText[i] = m_lastRead.texts[i].c_str();
        break;
    default:
        break;
    }
    return vp::kOk;
}
