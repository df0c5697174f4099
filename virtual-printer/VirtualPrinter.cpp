#include "VirtualPrinter.h"

#include "panel/PrinterPanel.h"
#include "rules/Widen.h"


CVirtualPrinter& CVirtualPrinter::Instance() {
    static CVirtualPrinter printer;
    return printer;
}

int CVirtualPrinter::Exchange(std::string_view name, const CRequestFields& fields, unsigned needs,
                              const CPrinterLink::Command& command) {
    std::lock_guard lock(m_mutex);
    if (m_link.RefreshConfig()) ApplyConfig(false);
    const int result = m_link.Exchange(name, fields, needs, m_register.OpenReceipt() != nullptr, command);
    Publish(name, result);
    return result;
}

void CVirtualPrinter::ApplyConfig(bool connecting) {
    const Configuration& config = m_link.Config();
    m_roll.SetLineDelay(config.lineDelayMs);
    if (config.clockOffsetSeconds != m_register.State().clockOffsetSeconds) {
        const Refusal refused = m_register.SetClockOffset(config.clockOffsetSeconds);
        m_clockRefusal.clear();
        if (refused) {
            m_clockRefusal.push_back(std::wstring(ini::kClockOffset) + L"=" + std::to_wstring(config.clockOffsetSeconds) +
                                     L": " + std::to_wstring(refused.code) + L" " + vp::ErrorText(refused.code) + L": " +
                                     refused.detail);
        }
    } else {
        m_clockRefusal.clear();
    }
    // Shown when asked for at the connection or switched on since; closed by hand, it stays closed.
    if (config.panel && (connecting || !m_panelWanted)) CPrinterPanel::Show(m_panel);
    m_panelWanted = config.panel;
}

void CVirtualPrinter::Publish(std::string_view name, int result) {
    // Nobody to read it: no panel asked for and none open. A panel asked for later gets the
    // state of the call that shows it.
    if (!m_link.Config().panel && !m_panel.Active()) return;
    PanelState state;
    const PrinterState& s = m_register.State();
    state.clockOffsetSeconds = s.clockOffsetSeconds;
    if (const CReceipt* receipt = m_register.OpenReceipt()) {
        state.receiptOpen = true;
        state.receiptLines = static_cast<int>(receipt->Lines().size());
        state.receiptTotal = Widen(receipt->LinesTotal().Format(2));
    }
    state.rateCount = s.rateCount;
    for (int i = 0; i < kRateLetters; ++i) {
        state.rates[static_cast<std::size_t>(i)] = Widen(RateText(s, i));
        state.totals[static_cast<std::size_t>(i)] = Widen(s.dayTotals[static_cast<std::size_t>(i)].Format(2));
    }
    state.receipts = s.receiptNumber;
    state.dailyReports = m_register.DailyRecordCount();
    state.freeRecords = m_register.FreeRecords();
    if (s.DayHasSales()) state.openDay = Widen(s.dayOpened.DateText());
    if (!name.empty()) state.lastAnswer = Widen(std::string(name)) + L": " + std::to_wstring(result) + L" " + (result == 0 ? L"OK" : vp::ErrorText(result));
    state.config = m_link.Config();
    state.notices = state.config.refused;
    state.notices.insert(state.notices.end(), m_clockRefusal.begin(), m_clockRefusal.end());
    state.home = m_home;
    m_panel.State(std::move(state));
}

int CVirtualPrinter::PortOpen(const char* portName, int baudRate) {
    std::lock_guard lock(m_mutex);
    const std::wstring home = LibraryHomeFolder();
    const int result = m_link.Open(portName, baudRate, home);
    if (result != vp::kOk) return result;
    if (!LoadState(home)) {
        // Working on without its RAM would overwrite it at the first save: the port stays closed.
        m_link.Close();
        return vp::kStateUnavailable;
    }
    ApplyConfig(true);
    Publish("Port_Open", result);
    return result;
}

int CVirtualPrinter::PortClose() {
    std::lock_guard lock(m_mutex);
    m_link.Close();
    return vp::kOk;
}

int CVirtualPrinter::LoggingStart(const char* fileName) {
    std::lock_guard lock(m_mutex);
    return m_link.LoggingStart(fileName);
}

std::wstring CVirtualPrinter::RefusalText(int code) {
    std::lock_guard lock(m_mutex);
    std::wstring text = vp::ErrorText(code);
    const Refusal& last = m_link.LastRefusal();
    if (last.code == code && !last.detail.empty()) text += L": " + last.detail;
    return text + L" (kod " + std::to_wstring(code) + L")";
}

bool CVirtualPrinter::LoadState(const std::wstring& home) {
    if (m_stateLoaded && home == m_home) return true;
    m_home = home;
    m_stateLoaded = false;
    m_reader.Rewind();
    const LoadNotice notice = m_register.Load(m_home);
    if (notice.unavailable) return false;
    m_stateLoaded = true;
    if (!notice.damagedRecords.empty()) m_printouts.DamagedMemory(notice.damagedRecords);
    if (notice.ramCleared) m_printouts.RamClear(notice.setAsideAs, m_register.Records().back().when);
    return true;
}

StatusFlags CVirtualPrinter::Flags() const {
    StatusFlags flags{m_errorMode, m_link.LastFailed(), m_register.OpenReceipt() != nullptr};
    if (!m_register.Records().empty()) flags.lastRecord = m_register.Records().back().when;
    return flags;
}

int CVirtualPrinter::CashRegisterStatus(GetStatus_CashRegister_PARAMS* status) {
    return Exchange("GetStatus_CashRegister", {}, Need::kAnswer, [&](Answer& answer) -> Refusal {
        if (status == nullptr) return vp::kMissingArgument;
        status->word0 = m_register.OpenReceipt() ? 1u : 0u;
        status->word1 = static_cast<std::uint32_t>(m_errorMode);
        // bit 0: out of paper; bit 1: the cover is open
        status->statusWord = (m_link.Config().faultPaperOut ? 1u : 0u) | (m_link.Config().faultCoverOpen ? 2u : 0u);
        status->word3 = static_cast<std::uint32_t>(m_register.State().receiptNumber);
        static constexpr char kDigits[] = "0123456789ABCDEF";
        std::string hex;
        for (std::size_t i = 0; i < sizeof(*status); ++i) {
            const auto byte = reinterpret_cast<const unsigned char*>(status)[i];
            hex += kDigits[byte >> 4];
            hex += kDigits[byte & 15];
        }
        answer.push_back(hex);
        return {};
    });
}

int CVirtualPrinter::SetErrorMode(int mode) {
    CRequestFields fields;
    fields.Number(mode);
    return Exchange("LBSERM", fields, Need::kAnswer, [&](Answer&) -> Refusal {
        if (m_link.Config().faultLbserm25) return vp::kErrorModeAlreadySet;
        if (mode < 0 || mode > 3) return vp::kBadArgument;
        m_errorMode = mode;
        return {};
    });
}

int CVirtualPrinter::SetHeader(const HeaderRequest& request) {
    return Exchange("LBSETHDR", request.fields, Need::kNoReceipt, [&](Answer&) { return m_register.SetHeader(request); });
}

int CVirtualPrinter::SetRates(const RatesRequest& request) {
    return Exchange("LBSETPTU", request.fields, Need::kPaper | Need::kNoReceipt, [&](Answer&) -> Refusal {
        if (!request.present) return vp::kMissingArgument;
        if (Refusal refusal = m_register.SetRates(request)) return refusal;
        m_printouts.RateChange(m_register.State(), m_register.Now());
        return {};
    });
}

int CVirtualPrinter::ReadClock(LBSENDCK_PARAMS* clock) {
    return Exchange("LBSENDCK", {}, Need::kAnswer, [&](Answer& answer) -> Refusal {
        if (clock == nullptr) return vp::kMissingArgument;
        CStatusRecords::Clock(m_register.Now(), *clock);
        for (const int part : {clock->year, clock->month, clock->day, clock->unread[0], clock->unread[1], clock->unread[2]}) {
            answer.push_back(std::to_string(part));
        }
        return {};
    });
}

int CVirtualPrinter::StartTransaction(std::uint8_t lineCount) {
    CRequestFields fields;
    fields.Number(lineCount);
    return Exchange("LBTRSHDR", fields, Need::kAnswer, [&](Answer&) -> Refusal {
        if (Refusal refusal = m_register.StartReceipt(lineCount, m_link.PrintingFault())) return refusal;
        m_printouts.ReceiptStart(m_register.State(), m_register.Now());
        return {};
    });
}

int CVirtualPrinter::AddLine(std::string_view name, const LineRequest& request, unsigned needs) {
    return Exchange(name, request.fields, needs | Need::kPaper, [&](Answer&) -> Refusal {
        if (!request.present) return vp::kMissingArgument;
        if (Refusal refusal = m_register.AddLine(request)) return refusal;
        m_printouts.Line(request.line);
        return {};
    });
}

int CVirtualPrinter::AddDeposit(std::string_view name, const DepositRequest& request) {
    return Exchange(name, request.fields, Need::kPaper, [&](Answer&) -> Refusal {
        if (!request.present) return vp::kMissingArgument;
        if (Refusal refusal = m_register.AddDeposit(request)) return refusal;
        m_printouts.Deposit(request.deposit);
        return {};
    });
}

int CVirtualPrinter::CancelTransaction(std::string_view name, const CancelRequest& request) {
    const unsigned needs = request.withTexts ? Need::kCurrentSet | Need::kPaper : Need::kPaper;
    return Exchange(name, request.fields, needs, [&](Answer&) -> Refusal {
        CDecimal value;
        if (Refusal refusal = m_register.Cancel(request.textsMissing, value)) return refusal;
        m_printouts.Cancelled(value, request);
        return {};
    });
}

int CVirtualPrinter::EndTransaction(std::string_view name, const EndRequest& request, unsigned needs) {
    return Exchange(name, request.fields, needs | Need::kPaper, [&](Answer&) -> Refusal {
        if (!request.present) return vp::kMissingArgument;
        ClosedReceipt closed;
        if (Refusal refusal = m_register.CloseReceipt(request, closed)) return refusal;
        m_printouts.Receipt(closed, m_register.State(), m_register.Now());
        return {};
    });
}

int CVirtualPrinter::DailyReport(const DailyReportRequest& request) {
    return Exchange("LBDAYREP", request.fields, Need::kPaper | Need::kNoReceipt, [&](Answer&) -> Refusal {
        if (!request.present) return vp::kMissingArgument;
        ClosedDay day;
        if (Refusal refusal = m_register.CloseDay(request, day)) return refusal;
        m_printouts.DailyReport(day, request, m_register.State(), day.record.when);
        return {};
    });
}

int CVirtualPrinter::PeriodicReportByDate(const PeriodByDateRequest& request) {
    return Exchange("LBFSKREP_D", request.fields, Need::kCurrentSet | Need::kPaper | Need::kNoReceipt, [&](Answer&) -> Refusal {
        if (!request.present) return vp::kMissingArgument;
        if (request.refusal) return request.refusal;
        m_printouts.PeriodByDate(request, m_register.DailyRecordsBetween(request.from, request.to), m_register.State(),
                                 m_register.Now());
        return {};
    });
}

int CVirtualPrinter::PeriodicReportByRecord(const PeriodByRecordRequest& request) {
    return Exchange("LBFSKREP_R", request.fields, Need::kCurrentSet | Need::kPaper | Need::kNoReceipt, [&](Answer&) -> Refusal {
        if (!request.present) return vp::kMissingArgument;
        std::vector<const FiscalRecord*> daily;
        if (Refusal refusal = m_register.DailyRecordsNumbered(request.fromRecord, request.toRecord, daily)) return refusal;
        m_printouts.PeriodByRecord(request, daily, m_register.State(), m_register.Now());
        return {};
    });
}

int CVirtualPrinter::CashierReport(const CashierReportRequest& request) {
    return Exchange("LBCSHREP", request.fields, Need::kCurrentSet | Need::kPaper | Need::kNoReceipt, [&](Answer&) -> Refusal {
        if (!request.present) return vp::kMissingArgument;
        m_printouts.CashierReport(request, m_register.State(), m_register.Now());
        return {};
    });
}

int CVirtualPrinter::ShiftReport(const ShiftReportRequest& request) {
    return Exchange("LBCSHREP2", request.fields, Need::kCurrentSet | Need::kPaper | Need::kNoReceipt, [&](Answer&) -> Refusal {
        if (!request.present) return vp::kMissingArgument;
        if (request.refusal) return request.refusal;
        m_printouts.ShiftReport(request, m_register.State(), m_register.Now());
        return {};
    });
}

int CVirtualPrinter::LongStatus(LBFSTRQ_PARAMS* status) {
    return Exchange("LBFSTRQ", {}, Need::kCurrentSet, [&](Answer&) -> Refusal {
        if (status == nullptr) return vp::kMissingArgument;
        m_status.Long(m_register.State(), Flags(), *status);
        return {};
    });
}

int CVirtualPrinter::OlderStatus(std::uint8_t* flag, O_LBFSTRQ_PARAMS* status) {
    return Exchange("O_LBFSTRQ", {}, Need::kAnswer, [&](Answer&) -> Refusal {
        if (flag == nullptr || status == nullptr) return vp::kMissingArgument;
        m_status.Older(m_register.State(), Flags(), *flag, *status);
        return {};
    });
}

int CVirtualPrinter::FiscalSummary(LBFSTRQ24_PARAMS* summary) {
    return Exchange("LBFSTRQ24", {}, Need::kCurrentSet, [&](Answer&) -> Refusal {
        if (summary == nullptr) return vp::kMissingArgument;
        m_status.Summary(m_register.State(), m_register.DailyRecordCount(), m_register.FreeRecords(), *summary);
        return {};
    });
}

int CVirtualPrinter::PositionByDate(const MemoryPositionRequest& request) {
    return Exchange("LBFSTRQ25", request.fields, Need::kCurrentSet, [&](Answer&) -> Refusal {
        if (!request.present) return vp::kMissingArgument;
        if (request.refusal) return request.refusal;
        m_reader.PositionAt(m_register.Records(), request.from);
        return {};
    });
}

int CVirtualPrinter::PositionByNumber(std::int32_t recordNumber) {
    CRequestFields fields;
    fields.Number(recordNumber);
    return Exchange("LBFSTRQ26", fields, Need::kCurrentSet,
                    [&](Answer&) { return m_reader.PositionAt(m_register.Records(), recordNumber); });
}

int CVirtualPrinter::ReadRecord(LBFSTRQ27_PARAMS* record, std::uint8_t* recordType) {
    return Exchange("LBFSTRQ27", {}, Need::kCurrentSet, [&](Answer& answer) -> Refusal {
        if (record == nullptr || recordType == nullptr) return vp::kMissingArgument;
        m_reader.Read(m_register.Records(), *record, *recordType);
        answer.push_back(std::to_string(*recordType));
        return {};
    });
}
