/*
 * Runs a virtual fiscal printer as one object whose register, link, paper roll and panel are
 * shared by the device commands and the control interface under one lock. A device command puts
 * its work in a lambda and hands it to Exchange, which takes up ini changes, passes the lambda to
 * the link and publishes the result to the panel. Inside the lambda the register decides first and
 * the printout follows, so a refusal there returns before the command prints. An empty Refusal
 * means success. Control calls that need the loaded state go through Wake first, because they may
 * come before the port is opened.
 */
#include "VirtualPrinter.h"

#include <algorithm>

#include "control/RecordsRestore.h"
#include "control/Snapshot.h"
#include "control/StatusRestore.h"
#include "framework/UniqueHandle.h"
#include "panel/PanelStateOf.h"
#include "panel/PrinterPanel.h"
#include "values/Widen.h"
#include "state/StateCodec.h"
#include "state/StateFile.h"
#include "device/CenturyYear.h"


// The function-local static is built on the first call, and the language guarantees that this
// happens once even with several threads. The object must stay at one address, since its
// constructor gives the roll a line sink that captures `this`.
CVirtualPrinter& CVirtualPrinter::Instance() {
    static CVirtualPrinter printer;
    return printer;
}

// The common path of the device commands. The lock is held from the ini check to the panel update,
// so the command's lambda can use the members without locking, and the panel is given the state
// this command left behind.
int CVirtualPrinter::Exchange(std::string_view name, const CRequestFields& fields, unsigned needs,
                              const CPrinterLink::Command& command) {
    std::lock_guard lock(m_mutex);
    TakeIniChanges();
    // The open-receipt flag is worked out before the command runs. For a command that starts a
    // receipt it therefore says that none is open yet.
    const int result = m_link.Exchange(name, fields, needs, m_register.OpenReceipt() != nullptr, command);
    Publish(name, result);
    return result;
}

// RefreshConfig hands back the former configuration when there is a change to take up, and
// ApplyIni compares it with the new one. With nothing handed back, the switches in force stay as
// they are.
void CVirtualPrinter::TakeIniChanges() {
    if (const auto before = m_link.RefreshConfig()) ApplyIni(&*before, false);
}

// A key of the ini takes effect when it changes, like a switch of the panel or a control call:
// whichever changed a switch last is in force. At the first reading of a folder all keys count.
void CVirtualPrinter::ApplyIni(const Configuration* before, bool connecting) {
    const Configuration& config = m_link.Config();
    const Switches ini = SwitchesOf(config);
    // Starts from the switches in force, not from the ini, so an unchanged key keeps what a
    // control call set. Example: the ini has a line delay of 50 and a call made it 200; if then
    // just the paper key is edited, the delay is 50 both before and now, so 200 stays.
    Switches next = m_link.Faults();
    const Switches was = before ? SwitchesOf(*before) : Switches{};
    if (!before || ini.paperOut != was.paperOut) next.paperOut = ini.paperOut;
    if (!before || ini.coverOpen != was.coverOpen) next.coverOpen = ini.coverOpen;
    if (!before || ini.noAnswer != was.noAnswer) next.noAnswer = ini.noAnswer;
    if (!before || ini.lbsermMinus25 != was.lbsermMinus25) next.lbsermMinus25 = ini.lbsermMinus25;
    if (!before || ini.lineDelayMs != was.lineDelayMs) next.lineDelayMs = ini.lineDelayMs;
    ApplySwitches(next);
    // The clock follows the same rule as the switches. An offset the register refused is not tried
    // again at later refreshes until the key itself changes.
    if (!before || before->clockOffsetSeconds != config.clockOffsetSeconds) {
        const Refusal refused = m_register.SetClockOffset(config.clockOffsetSeconds);
        // Cleared before the result is looked at, so the list holds at most the refusal of the
        // latest attempt and an accepted offset removes the old notice.
        m_clockRefusal.clear();
        if (refused) {
            m_clockRefusal.push_back(std::wstring(ini::kClockOffset) + L"=" + std::to_wstring(config.clockOffsetSeconds) +
                                     L": " + std::to_wstring(refused.code) + L" " + vp::ErrorText(refused.code) + L": " +
                                     refused.detail);
        }
    }
    // Shown when asked for at the connection or switched on since; closed by hand, it stays closed.
    if (config.panel && (connecting || !m_panelWanted)) CPrinterPanel::Show(m_panel);
    // Remembered for the next call: the panel is shown again outside a connection just when this
    // goes from false to true, which is what lets a panel closed by hand stay closed.
    m_panelWanted = config.panel;
}

// The line delay lives in two places, the link's switches and the roll. Switch changes go through
// here so that the two agree; setting the link alone would leave the roll printing at the old
// pace.
void CVirtualPrinter::ApplySwitches(const Switches& switches) {
    m_link.SetFaults(switches);
    m_roll.SetLineDelay(switches.lineDelayMs);
}

// Sends the panel a fresh picture of the printer. The caller holds the lock, and must have
// finished its changes, because the state is read here and not passed in.
void CVirtualPrinter::Publish(std::string_view name, int result) {
    // Nobody to read it: no panel asked for and none open. A panel asked for later gets the
    // state of the call that shows it.
    if (!m_link.Config().panel && !m_panel.Active()) return;
    // A control call answers no command: the last command's answer stays shown.
    if (!name.empty()) m_lastAnswer = PanelAnswer(name, result);
    // Built anew from the register and the link; the last answer, the clock notice and the folder
    // are added here because they are kept in this class.
    PanelState state = PanelStateOf(m_register, m_link.Config(), m_link.Faults());
    state.lastAnswer = m_lastAnswer;
    state.notices.insert(state.notices.end(), m_clockRefusal.begin(), m_clockRefusal.end());
    state.home = m_home;
    m_panel.State(std::move(state));
}

// Opens the link, then loads the printer's memory, then applies the ini. The ini comes last
// because its clock offset is judged by the register, which must already hold the records of this
// folder.
int CVirtualPrinter::PortOpen(const char* portName, int baudRate) {
    std::lock_guard lock(m_mutex);
    const std::wstring home = LibraryHomeFolder();
    // Reopened in the same folder, the printer keeps what was switched since the ini was read.
    const bool sameHome = m_stateLoaded && home == m_home;
    // A copy, taken before Open is given the folder, so that ApplyIni below can compare the
    // settings from before the opening with those after it. `sameHome` is likewise worked out
    // early: LoadState sets both members it depends on.
    const Configuration before = m_link.Config();
    const int result = m_link.Open(portName, baudRate, home);
    if (result != vp::kOk) return result;
    if (!LoadState(home)) {
        // Working on without its RAM would overwrite it at the first save: the port stays closed.
        m_link.Close();
        return vp::kStateUnavailable;
    }
    // In a new folder the null makes every key count; in the same folder just the changed ones do.
    ApplyIni(sameHome ? &before : nullptr, true);
    Publish("Port_Open", result);
    return result;
}

int CVirtualPrinter::PortClose() {
    std::lock_guard lock(m_mutex);
    // The register, the switches and m_stateLoaded are left alone, so control calls go on working
    // and a reopening in the same folder finds the printer as it was.
    m_link.Close();
    return vp::kOk;
}

int CVirtualPrinter::LoggingStart(const char* fileName) {
    std::lock_guard lock(m_mutex);
    return m_link.LoggingStart(fileName);
}

// Builds "text: detail (kod N)". The detail is added just when the last refusal had this very
// code; otherwise it would explain a different error.
std::wstring CVirtualPrinter::RefusalText(int code) {
    std::lock_guard lock(m_mutex);
    std::wstring text = vp::ErrorText(code);
    const Refusal& last = m_link.LastRefusal();
    if (last.code == code && !last.detail.empty()) text += L": " + last.detail;
    return text + L" (kod " + std::to_wstring(code) + L")";
}

// Loads the memory of a folder unless it is the one already loaded. False leaves m_stateLoaded
// false, so the next call with the same folder tries again instead of taking the shortcut.
bool CVirtualPrinter::LoadState(const std::wstring& home) {
    if (m_stateLoaded && home == m_home) return true;
    m_home = home;
    m_stateLoaded = false;
    // The reader's position belongs to the records about to be replaced, so it goes back to the
    // start before the new ones are loaded.
    m_reader.Rewind();
    const LoadNotice notice = m_register.Load(m_home);
    if (notice.unavailable) return false;
    m_stateLoaded = true;
    // The damage and the RAM clear are printed after m_stateLoaded is set, as events of a load
    // that succeeded. The second takes its time from the last record, so a cleared RAM must come
    // with at least one record in the list.
    if (!notice.damagedRecords.empty()) m_printouts.DamagedMemory(notice.damagedRecords);
    if (notice.ramCleared) m_printouts.RamClear(notice.setAsideAs, m_register.Records().back().when);
    return true;
}

StatusFlags CVirtualPrinter::Flags() const {
    StatusFlags flags{m_errorMode, m_link.LastFailed(), m_register.OpenReceipt() != nullptr};
    // With an empty memory there is no last record, and back() may not be called; lastRecord then
    // keeps its default.
    if (!m_register.Records().empty()) flags.lastRecord = m_register.Records().back().when;
    return flags;
}

int CVirtualPrinter::CashRegisterStatus(GetStatus_CashRegister_PARAMS* status) {
    return Exchange("GetStatus_CashRegister", {}, Need::kAnswer, [&](Answer& answer) -> Refusal {
        if (status == nullptr) return vp::kMissingArgument;
        status->word0 = m_register.OpenReceipt() ? 1u : 0u;
        // The mode last accepted by SetErrorMode, 0 to 3.
        status->word1 = static_cast<std::uint32_t>(m_errorMode);
        // bit 0: out of paper; bit 1: the cover is open
        status->statusWord = (m_link.Faults().paperOut ? 1u : 0u) | (m_link.Faults().coverOpen ? 2u : 0u);
        status->word3 = static_cast<std::uint32_t>(m_register.State().receiptNumber);
        static constexpr char kDigits[] = "0123456789ABCDEF";
        std::string hex;
        // Turns the whole structure into hex in memory order, high half of a byte first: 0x2A
        // gives 2 and 10, hence "2A". The bytes are read as unsigned, since a negative value would
        // index outside kDigits. This must follow the assignments above, or the answer would show
        // old contents.
        for (std::size_t i = 0; i < sizeof(*status); ++i) {
            const auto byte = reinterpret_cast<const unsigned char*>(status)[i];
            hex += kDigits[byte >> 4];
            hex += kDigits[byte & 15];
        }
        answer.push_back(hex);
        return {};
    });
}

// Sets the mode that the status commands report. A refusal leaves the earlier mode in force.
int CVirtualPrinter::SetErrorMode(int mode) {
    CRequestFields fields;
    fields.Number(mode);
    return Exchange("LBSERM", fields, Need::kAnswer, [&](Answer&) -> Refusal {
        // Tested before the range, so with this switch on even a mode of 7 gets
        // kErrorModeAlreadySet and not kBadArgument.
        if (m_link.Faults().lbsermMinus25) return vp::kErrorModeAlreadySet;
        if (mode < 0 || mode > 3) return vp::kBadArgument;
        m_errorMode = mode;
        return {};
    });
}

int CVirtualPrinter::SetHeader(const HeaderRequest& request) {
    // Asks for no open receipt but not for paper, as this command prints nothing. The register's
    // refusal is passed on unchanged.
    return Exchange("LBSETHDR", request.fields, Need::kNoReceipt, [&](Answer&) { return m_register.SetHeader(request); });
}

int CVirtualPrinter::SetRates(const RatesRequest& request) {
    return Exchange("LBSETPTU", request.fields, Need::kPaper | Need::kNoReceipt, [&](Answer&) -> Refusal {
        if (!request.present) return vp::kMissingArgument;
        // The register takes the rates before anything is printed. The printout reads the state
        // afterwards and so shows the rates now in force.
        if (Refusal refusal = m_register.SetRates(request)) return refusal;
        m_printouts.RateChange(m_register.State(), m_register.Now());
        return {};
    });
}

int CVirtualPrinter::ReadClock(LBSENDCK_PARAMS* clock) {
    return Exchange("LBSENDCK", {}, Need::kAnswer, [&](Answer& answer) -> Refusal {
        if (clock == nullptr) return vp::kMissingArgument;
        CStatusRecords::Clock(m_register.Now(), *clock);
        // The answer lists six separate numbers in this order, taken from the filled structure so
        // that it matches what the caller receives.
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
        // Paper is not among the needs here; the printing fault is handed to the register instead,
        // which takes it into account when deciding whether the receipt may start.
        if (Refusal refusal = m_register.StartReceipt(lineCount, m_link.PrintingFault())) return refusal;
        m_printouts.ReceiptStart(m_register.State(), m_register.Now());
        return {};
    });
}

int CVirtualPrinter::AddLine(std::string_view name, const LineRequest& request, unsigned needs) {
    // Paper is added to whatever the calling export needs, because an accepted line is printed at
    // once.
    return Exchange(name, request.fields, needs | Need::kPaper, [&](Answer&) -> Refusal {
        // Checked inside the command, so a missing structure still passes through the exchange and
        // its result reaches the panel like other results.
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
    // A cancellation that carries texts also needs kCurrentSet; the plain form gets by with paper.
    const unsigned needs = request.withTexts ? Need::kCurrentSet | Need::kPaper : Need::kPaper;
    return Exchange(name, request.fields, needs, [&](Answer&) -> Refusal {
        CDecimal value;
        // Cancel fills `value` for the printout, which therefore does not have to look at a
        // receipt that is no longer open.
        if (Refusal refusal = m_register.Cancel(request.textsMissing, value)) return refusal;
        m_printouts.Cancelled(value, request);
        return {};
    });
}

int CVirtualPrinter::EndTransaction(std::string_view name, const EndRequest& request, unsigned needs) {
    return Exchange(name, request.fields, needs | Need::kPaper, [&](Answer&) -> Refusal {
        if (!request.present) return vp::kMissingArgument;
        ClosedReceipt closed;
        // CloseReceipt hands the finished receipt out in `closed`. The printout works from that
        // and not from OpenReceipt(), which describes a receipt still in progress.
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
        // Printed with the moment stored in the day's record, not with a second reading of the
        // clock, so paper and fiscal memory show the same time even if a second has passed in
        // between.
        m_printouts.DailyReport(day, request, m_register.State(), day.record.when);
        return {};
    });
}

int CVirtualPrinter::PeriodicReportByDate(const PeriodByDateRequest& request) {
    return Exchange("LBFSKREP_D", request.fields, Need::kCurrentSet | Need::kPaper | Need::kNoReceipt, [&](Answer&) -> Refusal {
        if (!request.present) return vp::kMissingArgument;
        // A refusal found while the request was decoded is kept in the request and returned here,
        // after the check for a missing structure and before the dates are used.
        if (request.refusal) return request.refusal;
        m_printouts.PeriodByDate(request, m_register.DailyRecordsBetween(request.from, request.to), m_register.State(),
                                 m_register.Now());
        return {};
    });
}

int CVirtualPrinter::PeriodicReportByRecord(const PeriodByRecordRequest& request) {
    return Exchange("LBFSKREP_R", request.fields, Need::kCurrentSet | Need::kPaper | Need::kNoReceipt, [&](Answer&) -> Refusal {
        if (!request.present) return vp::kMissingArgument;
        // Holds pointers to records, not copies. They are used up within this command, while the
        // lock keeps other calls from replacing the records.
        std::vector<const FiscalRecord*> daily;
        if (Refusal refusal = m_register.DailyRecordsNumbered(request.fromRecord, request.toRecord, daily)) return refusal;
        m_printouts.PeriodByRecord(request, daily, m_register.State(), m_register.Now());
        return {};
    });
}

int CVirtualPrinter::CashierReport(const CashierReportRequest& request) {
    return Exchange("LBCSHREP", request.fields, Need::kCurrentSet | Need::kPaper | Need::kNoReceipt, [&](Answer&) -> Refusal {
        if (!request.present) return vp::kMissingArgument;
        // Reports on the state without closing or resetting anything in the register.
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
        // Both outputs are checked before either is written, so a call with one null pointer
        // leaves the other untouched.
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
        // Sets the position that a later ReadRecord starts from. The position lives in m_reader
        // between calls and is lost when a memory is loaded or replaced.
        m_reader.PositionAt(m_register.Records(), request.from);
        return {};
    });
}

int CVirtualPrinter::PositionByNumber(std::int32_t recordNumber) {
    CRequestFields fields;
    fields.Number(recordNumber);
    // Unlike positioning by date, this can be refused by the reader, and its refusal becomes the
    // command's result.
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

namespace {

// The field of `switches` that a fault names; null for a fault that is not one.
bool* FlagOf(Switches& switches, int fault) {
    // The line delay is a number and not a flag, so it gets null here too; callers must deal with
    // VP_FAULT_LINE_DELAY before asking.
    switch (fault) {
        case VP_FAULT_PAPER_OUT: return &switches.paperOut;
        case VP_FAULT_COVER_OPEN: return &switches.coverOpen;
        case VP_FAULT_NO_ANSWER: return &switches.noAnswer;
        case VP_FAULT_LBSERM_MINUS25: return &switches.lbsermMinus25;
        default: return nullptr;
    }
}

Refusal UnknownFault(int fault) {
    return {VP_E_UNKNOWN_FAULT, L"fault " + std::to_wstring(fault) +
                                    L": expected 1 (paper out), 2 (cover open), 3 (no answer), 4 (line delay) or 5 (LBSERM answers -25)"};
}

// Returns a file's bytes and says through `ok` whether that worked, so that an empty file can be
// told from one that could not be opened. Sharing for writing lets the opening succeed while
// another handle has the file open for writing, provided that handle shares reading.
std::string ReadWhole(const std::wstring& path, bool& ok) {
    fw::CHandle file(::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                   FILE_ATTRIBUTE_NORMAL, nullptr));
    ok = static_cast<bool>(file);
    return file ? ReadWholeFile(file.get(), ok) : std::string();
}

}  // namespace

// Does nothing once a state is loaded. The memory is loaded before the ini is applied because the
// register judges the ini's clock offset. A failure leaves the printer unloaded, and the next
// control call tries again. The caller holds the lock.
Refusal CVirtualPrinter::Wake() {
    if (m_stateLoaded) return {};
    const std::wstring home = LibraryHomeFolder();
    if (!LoadState(home)) return {VP_E_STATE_UNAVAILABLE, L"the printer's RAM file in " + home + L" is held by another program"};
    m_link.ReadConfig(home);
    ApplyIni(nullptr, false);
    return {};
}

Refusal CVirtualPrinter::SetFault(int fault, int value) {
    std::lock_guard lock(m_mutex);
    if (Refusal woke = Wake()) return woke;
    // Pending ini edits are taken up first. Left until later, an edit made before this call would
    // be applied at the next command and undo the newer setting.
    TakeIniChanges();
    // A copy: a bad value or an unknown fault returns before ApplySwitches, so the switches in
    // force stay as they were.
    Switches next = m_link.Faults();
    if (fault == VP_FAULT_LINE_DELAY) {
        if (value < 0 || value > ini::kMaxLineDelayMs) {
            return {VP_E_BAD_VALUE, L"line delay " + std::to_wstring(value) + L": expected 0 to " + std::to_wstring(ini::kMaxLineDelayMs) + L" ms"};
        }
        next.lineDelayMs = value;
    } else if (bool* flag = FlagOf(next, fault)) {
        if (value != 0 && value != 1) return {VP_E_BAD_VALUE, L"fault " + std::to_wstring(fault) + L" = " + std::to_wstring(value) + L": expected 0 or 1"};
        *flag = value == 1;
    } else {
        return UnknownFault(fault);
    }
    ApplySwitches(next);
    // The empty name marks a control call, so the panel refreshes its state but keeps the last
    // command's answer.
    Publish({}, 0);
    return {};
}

Refusal CVirtualPrinter::GetFault(int fault, int& value) {
    std::lock_guard lock(m_mutex);
    if (Refusal woke = Wake()) return woke;
    TakeIniChanges();
    // Not const because FlagOf takes a changeable reference; it is a local copy, so the switches
    // in force cannot be altered through it.
    Switches switches = m_link.Faults();
    if (fault == VP_FAULT_LINE_DELAY) {
        value = switches.lineDelayMs;
    } else if (const bool* flag = FlagOf(switches, fault)) {
        value = *flag ? 1 : 0;
    } else {
        return UnknownFault(fault);
    }
    return {};
}

// Expects the lock to be held and the state to be loaded, since it measures the new time against
// the register's records. The checks run from the widest limit to the register's own decision, and
// the offset is set last.
Refusal CVirtualPrinter::MoveClock(std::int64_t offsetSeconds) {
    // Beyond a century either way the year cannot be shown whatever the computer's clock says.
    constexpr std::int64_t kCentury = 100LL * 366 * 24 * 3600;
    // The limit is 3,162,240,000 seconds, hence the 64-bit arithmetic. Clamping keeps the date
    // calculation within bounds for extreme input; the next test uses the unclamped offset, so
    // 4,000,000,000 is computed as the limit but still refused.
    const DateTime moved = PrinterNow(std::clamp(offsetSeconds, -kCentury, kCentury));
    if (offsetSeconds < -kCentury || offsetSeconds > kCentury || !IsCenturyYear(moved.year)) {
        return {VP_E_CLOCK_RANGE, L"clock offset " + std::to_wstring(offsetSeconds) + L" s: the clock would leave " + CenturyYears()};
    }
    // A clock exactly at the earliest moment is allowed. With no such moment, this limit does not
    // apply.
    if (const auto earliest = m_register.EarliestClock(); earliest && moved < *earliest) {
        // Names what holds the clock back. If the open day has sales and began at or after the
        // earliest moment, that is its first sale; otherwise it is the last record.
        return {VP_E_CLOCK_BEFORE_RECORD, L"clock " + Widen(moved.Text()) + L" is before " +
                                              (m_register.State().DayHasSales() && !(m_register.State().dayOpened < *earliest)
                                                   ? L"the open day's first sale "
                                                   : L"the last fiscal memory record ") +
                                              Widen(earliest->Text())};
    }
    if (Refusal refused = m_register.SetClockOffset(offsetSeconds)) return {VP_E_CLOCK_BEFORE_RECORD, refused.detail};
    // An accepted change makes the ini's earlier clock refusal out of date, so the panel's notice
    // goes.
    m_clockRefusal.clear();
    Publish({}, 0);
    return {};
}

Refusal CVirtualPrinter::SetClockOffset(std::int64_t offsetSeconds) {
    std::lock_guard lock(m_mutex);
    if (Refusal woke = Wake()) return woke;
    TakeIniChanges();
    return MoveClock(offsetSeconds);
}

Refusal CVirtualPrinter::SetClock(const DateTime& moment) {
    std::lock_guard lock(m_mutex);
    if (Refusal woke = Wake()) return woke;
    TakeIniChanges();
    if (!IsCenturyYear(moment.year)) {
        return {VP_E_CLOCK_RANGE, L"clock " + Widen(moment.Text()) + L": expected a moment from " + CenturyYears()};
    }
    // The date and time are checked before being turned into seconds, where something like 31
    // April could no longer be told from a real day.
    if (!IsValidDate(moment.year, moment.month, moment.day) || !IsValidTime(moment.hour, moment.minute, moment.second)) {
        return {VP_E_BAD_VALUE, L"clock " + Widen(moment.Text()) + L": not a moment"};
    }
    // The clock is kept as a distance from the computer's clock, so it runs on by itself. With the
    // computer at 12:00:00 and 12:30:00 wanted on the same day, the offset is 1800.
    return MoveClock(SecondsOf(moment) - ComputerSeconds());
}

Refusal CVirtualPrinter::GetClockOffset(std::int64_t& offsetSeconds) {
    std::lock_guard lock(m_mutex);
    if (Refusal woke = Wake()) return woke;
    TakeIniChanges();
    // The offset in force in the register, which differs from the ini's when that was refused or a
    // control call came later.
    offsetSeconds = m_register.State().clockOffsetSeconds;
    return {};
}

Refusal CVirtualPrinter::SaveSnapshot(const std::wstring& path) {
    std::lock_guard lock(m_mutex);
    if (Refusal woke = Wake()) return woke;
    TakeIniChanges();
    SnapshotContents contents;
    bool stateRead = false, memoryRead = false, iniRead = false;
    contents.state = ReadWhole(m_home + L"\\BrivantServiceLibrary.state", stateRead);
    contents.fiscal = ReadWhole(m_home + L"\\BrivantServiceLibrary.fiscal", memoryRead);
    contents.ini = ReadWhole(CConfiguration::Path(m_home), iniRead);
    // The state and the fiscal memory are required. A missing ini does not stop the snapshot; its
    // text is then empty.
    if (!stateRead || !memoryRead) return {VP_E_FILE, L"the printer's files in " + m_home + L" cannot be read"};
    // Stored apart from the ini's text, since control calls may have changed the switches and the
    // clock without touching that file.
    contents.switches = m_link.Faults();
    contents.clockOffsetSeconds = m_register.State().clockOffsetSeconds;
    if (!WriteFileAtomically(path, CSnapshot::Text(contents))) return {VP_E_FILE, L"cannot write the snapshot " + path};
    return {};
}

Refusal CVirtualPrinter::RestoreSnapshot(const std::wstring& path) {
    std::lock_guard lock(m_mutex);
    if (Refusal woke = Wake()) return woke;
    bool read = false;
    const std::string data = ReadWhole(path, read);
    if (!read) return {VP_E_FILE, L"cannot read the snapshot " + path};
    SnapshotContents contents;
    // Parsed in full before the first write, so a snapshot that is refused here leaves the
    // printer's files alone.
    if (Refusal refusal = CSnapshot::Parse(data, contents)) return refusal;
    if (!WriteFileAtomically(CConfiguration::Path(m_home), contents.ini) ||
        !WriteFileAtomically(m_home + L"\\BrivantServiceLibrary.fiscal", contents.fiscal) ||
        !WriteFileAtomically(m_home + L"\\BrivantServiceLibrary.state", contents.state)) {
        return {VP_E_FILE, L"cannot write the printer's files in " + m_home};
    }
    // Read back as at a start, then the switches and the clock that were in force.
    const std::wstring home = m_home;
    // Without this LoadState would see the same folder, return at once and keep the old memory in
    // use.
    m_stateLoaded = false;
    if (!LoadState(home)) return {VP_E_STATE_UNAVAILABLE, L"the printer's RAM file in " + home + L" is held by another program"};
    m_link.ReadConfig(home);
    ApplyIni(nullptr, false);
    // After ApplyIni, which has just applied every key of the restored ini. If that says paper
    // present but the snapshot was taken with paper out switched on, the printer ends up out of
    // paper.
    ApplySwitches(contents.switches);
    m_register.SetClockOffset(contents.clockOffsetSeconds);
    Publish({}, 0);
    return {};
}

Refusal CVirtualPrinter::RestoreStatus(const VpLongStatus& status, const VpFiscalSummary* summary, const char* header) {
    std::lock_guard lock(m_mutex);
    if (Refusal woke = Wake()) return woke;
    TakeIniChanges();
    RestoredPrinter restored;
    // The new printer is built in `restored` while the present one serves as input, so a refusal
    // leaves the running printer unchanged.
    if (Refusal refusal = RestoreFromStatus(status, summary, header, m_register.State(), m_register.Now(), restored)) return refusal;
    return Become(std::move(restored));
}

Refusal CVirtualPrinter::RestoreFiscalRecords(std::span<const VpFiscalRecord> records, std::span<const std::uint8_t> kinds) {
    std::lock_guard lock(m_mutex);
    if (Refusal woke = Wake()) return woke;
    RestoredPrinter restored;
    if (Refusal refusal = RestoreFromRecords(records, kinds, m_register.State(), m_register.Records(), restored)) return refusal;
    return Become(std::move(restored));
}

// The last step of both restores from outside data. It takes over the contents of `restored`, and
// any refusal by the register is reported as a file error.
Refusal CVirtualPrinter::Become(RestoredPrinter restored) {
    if (Refusal refusal = m_register.Replace(std::move(restored.state), std::move(restored.records))) {
        return {VP_E_FILE, L"the printer's files in " + m_home + L" cannot be written"};
    }
    // The old reading position refers to a record list that has just been replaced.
    m_reader.Rewind();
    Publish({}, 0);
    return {};
}

// Take a mark, run commands, then give the mark to ReadRoll to get what was printed since. No Wake
// is needed, because the roll does not depend on the loaded state.
Refusal CVirtualPrinter::RollMark(std::uint64_t& mark) {
    std::lock_guard lock(m_mutex);
    mark = m_roll.Mark();
    return {};
}

Refusal CVirtualPrinter::ReadRoll(std::uint64_t mark, std::wstring& text) {
    std::lock_guard lock(m_mutex);
    // The roll keeps a limited stretch of text, so a mark can become too old. With mark 500 and
    // text kept from 800 on, the refusal names both numbers, and the caller can see how much is
    // gone.
    if (!m_roll.Since(mark, text)) {
        return {VP_E_ROLL_MARK, L"roll mark " + std::to_wstring(mark) + L": the roll stands at " + std::to_wstring(m_roll.Mark()) +
                                    L" and keeps the text from " + std::to_wstring(m_roll.FirstKept()) +
                                    L" on"};
    }
    return {};
}
