#pragma once
#include <mutex>
#include <span>
#include <string>
#include <string_view>

#include "rules/CashRegister.h"
#include "printouts/MemoryReader.h"
#include "printouts/PaperRoll.h"
#include "line/PrinterLink.h"
#include "printouts/Printouts.h"
#include "requests/CancelRequest.h"
#include "requests/ShiftReportRequest.h"
#include "printouts/StatusRecords.h"
#include "panel/PanelFeed.h"
#include "include/BrivantPrinterControl.h"

struct RestoredPrinter;

// The virtual fiscal printer behind the exports. Each command comes decoded; the printer sends
// it over its link, lets the cash register decide and change its state, and prints the result.
class CVirtualPrinter {
public:
    using Need = CPrinterLink::Need;
    using Answer = std::vector<std::string>;

    static CVirtualPrinter& Instance();

    int PortOpen(const char* portName, int baudRate);
    int PortClose();
    int LoggingStart(const char* fileName);
    // The text ErrorMessage shows for `code`: with the last refusal's detail when it had that code.
    std::wstring RefusalText(int code);

    int CashRegisterStatus(GetStatus_CashRegister_PARAMS* status);
    int SetErrorMode(int mode);
    int SetHeader(const HeaderRequest& request);
    int SetRates(const RatesRequest& request);
    int ReadClock(LBSENDCK_PARAMS* clock);
    int StartTransaction(std::uint8_t lineCount);
    int AddLine(std::string_view name, const LineRequest& request, unsigned needs);
    int AddDeposit(std::string_view name, const DepositRequest& request);
    int CancelTransaction(std::string_view name, const CancelRequest& request);
    int EndTransaction(std::string_view name, const EndRequest& request, unsigned needs);
    int DailyReport(const DailyReportRequest& request);
    int PeriodicReportByDate(const PeriodByDateRequest& request);
    int PeriodicReportByRecord(const PeriodByRecordRequest& request);
    int CashierReport(const CashierReportRequest& request);
    int ShiftReport(const ShiftReportRequest& request);
    int LongStatus(LBFSTRQ_PARAMS* status);
    int OlderStatus(std::uint8_t* flag, O_LBFSTRQ_PARAMS* status);
    int FiscalSummary(LBFSTRQ24_PARAMS* summary);
    int PositionByDate(const MemoryPositionRequest& request);
    int PositionByNumber(std::int32_t recordNumber);
    int ReadRecord(LBFSTRQ27_PARAMS* record, std::uint8_t* recordType);

    // The control interface: each answers a VP_ code and, when refused, its text, and a refused
    // call changes nothing. The ini and the panel change the switches and the clock through
    // SetFault and MoveClock as well.
    Refusal SetFault(int fault, int value);
    Refusal GetFault(int fault, int& value);
    Refusal SetClockOffset(std::int64_t offsetSeconds);
    Refusal SetClock(const DateTime& moment);
    Refusal GetClockOffset(std::int64_t& offsetSeconds);
    Refusal SaveSnapshot(const std::wstring& path);
    Refusal RestoreSnapshot(const std::wstring& path);
    Refusal RestoreStatus(const VpLongStatus& status, const VpFiscalSummary* summary, const char* header);
    Refusal RestoreFiscalRecords(std::span<const VpFiscalRecord> records, std::span<const std::uint8_t> kinds);
    Refusal RollMark(std::uint64_t& mark);
    Refusal ReadRoll(std::uint64_t mark, std::wstring& text);

private:
    CVirtualPrinter() { m_roll.SetLineSink([this](const std::wstring& line) { m_panel.Line(line); }); }
    int Exchange(std::string_view name, const CRequestFields& fields, unsigned needs, const CPrinterLink::Command& command);
    bool LoadState(const std::wstring& home);   // false: the RAM file is there but cannot be read now
    // Reads the memory and the ini of the library's folder once, for a control call before Port_Open.
    Refusal Wake();
    // Takes the ini's switches, clock and panel: all of them (`before` null) or those that changed since `before`.
    void ApplyIni(const Configuration* before, bool connecting);
    void TakeIniChanges();
    void ApplySwitches(const Switches& switches);
    // Moves the clock, or says why not; `detail` in the words of the ini's notices or of the interface.
    Refusal MoveClock(std::int64_t offsetSeconds);
    void Publish(std::string_view name, int result);
    // Puts a restored printer in place of this one, its files written; the caller holds the lock.
    Refusal Become(RestoredPrinter restored);
    StatusFlags Flags() const;

    std::recursive_mutex m_mutex;
    CPrinterLink m_link;
    std::wstring m_home;             // the folder whose state is loaded
    bool m_stateLoaded = false;
    CCashRegister m_register;
    int m_errorMode = 0;
    CPaperRoll m_roll;
    CPrintouts m_printouts{m_roll};
    CStatusRecords m_status;
    CMemoryReader m_reader;
    CPanelFeed m_panel;
    bool m_panelWanted = false;
    std::vector<std::wstring> m_clockRefusal;   // the last clock change the printer refused
    std::wstring m_lastAnswer;                  // the last command and its answer, for the panel
};
