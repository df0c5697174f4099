#pragma once
#include <array>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Configuration.h"
#include "Frame.h"
#include "PaperRoll.h"
#include "PrinterState.h"
#include "Receipt.h"
#include "Settlement.h"
#include "TrafficLog.h"
#include "device/DeviceRecords.h"

// The virtual fiscal printer behind the exports: its port, its memory, the open receipt,
// and the checks a printer makes before it does what it is told.
class CVirtualPrinter {
public:
    static CVirtualPrinter& Instance();

    // What a command needs before the printer acts on it.
    enum Need : unsigned {
        kAnswer = 0,           // only a printer that answers
        kCurrentSet = 1,       // the current command set
        kPaper = 2,            // it prints
        kNoReceipt = 4,        // no receipt may be open
    };

    // Sends `request` to the printer, runs `command` when the printer can, and sends its answer.
    int Exchange(std::string_view name, const CFrame& request, unsigned needs,
                 const std::function<int(std::vector<std::string>&)>& command);

    int PortOpen(const char* portName, int baudRate);
    int PortClose();
    int LoggingStart(const char* fileName);

    int CashRegisterStatus(GetStatus_CashRegister_PARAMS& status);
    int SetErrorMode(int mode);
    int SetHeader(const char* header, const char* registerNo, const char* cashier);
    int SetRates(const LBSETPTU_PARAMS& params);
    int ReadClock(LBSENDCK_PARAMS& clock);
    int StartTransaction(std::uint8_t lineCount);
    int AddLine(const LBTRSLN_PARAMS& params);
    int AddDeposit(const LBDEP_PARAMS& params, bool returned, bool storno);
    int CancelTransaction(const char* registerNo, const char* cashier, bool withTexts);
    int EndTransaction(const LBTRXEND1_PARAMS& params);
    int EndTransactionOlder(const O_LBTRXEND_PARAMS& params);
    int DailyReport(const LBDAYREP_PARAMS& params);
    int PeriodicReportByDate(const LBFSKREP_D_PARAMS& params);
    int PeriodicReportByRecord(const LBFSKREP_R_PARAMS& params);
    int CashierReport(const LBCSHREP_PARAMS& params);
    int ShiftReport(const LBCSHREP2_PARAMS& params);
    int LongStatus(LBFSTRQ_PARAMS& status);
    int OlderStatus(std::uint8_t& flag, O_LBFSTRQ_PARAMS& status);
    int FiscalSummary(LBFSTRQ24_PARAMS& summary);
    int PositionByDate(const LBFSTRQ25_PARAMS& from);
    int PositionByNumber(std::int32_t recordNumber);
    int ReadRecord(LBFSTRQ27_PARAMS& record, std::uint8_t& recordType);

private:
    CVirtualPrinter() = default;
    void LoadState();
    void SaveState();
    DateTime Now() const;
    int FinishReceipt(const SettlementInput& input, const std::vector<std::wstring>& extraLines,
                      const std::wstring& footer);
    void PrintHeader(const wchar_t* title);
    void PrintSignedEnd(const char* registerNo, const char* cashier);
    void PrintDailyRecordSums(const std::vector<const FiscalRecord*>& records);
    void AppendRecord(FiscalRecord record);
    void Sequence(bool toPrinter, const std::string& bytes);

    std::recursive_mutex m_mutex;
    bool m_portOpen = false;
    bool m_answering = false;
    Configuration m_config;
    std::wstring m_home;             // the folder whose state is loaded
    bool m_stateLoaded = false;
    PrinterState m_state;
    std::optional<CReceipt> m_receipt;
    int m_errorMode = 0;
    bool m_lastFailed = false;
    std::size_t m_readCursor = 0;
    CTrafficLog m_log;
    CPaperRoll m_roll;
    // Texts the status records point to; they stay valid until the same call comes again.
    std::array<std::string, kRateLetters> m_statusRates;
    std::array<std::string, kRateLetters> m_statusTotals;
    std::string m_statusCash;
    std::array<std::string, kRateLetters> m_summaryTexts;
    FiscalRecord m_lastRead;
};
