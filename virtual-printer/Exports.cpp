// The library's 53 exports: each decodes its record once and hands it to the virtual printer,
// which echoes it as the request sequence and answers it.
#include <windows.h>

#include <string>

#include "requests/DepositRequest.h"
#include "requests/EndRequest.h"
#include "values/ErrorCodes.h"
#include "requests/LineRequest.h"
#include "requests/RatesRequest.h"
#include "requests/HeaderRequest.h"
#include "requests/DailyReportRequest.h"
#include "requests/PeriodByDateRequest.h"
#include "requests/PeriodByRecordRequest.h"
#include "requests/CashierReportRequest.h"
#include "requests/MemoryPositionRequest.h"
#include "requests/ShiftReportRequest.h"
#include "VirtualPrinter.h"
#include "device/Cp1250.h"
#include "device/DeviceRecords.h"

namespace {

using Need = CVirtualPrinter::Need;

// The exports share this one instance, so a receipt begun by one call is still there for the next.
CVirtualPrinter& Printer() { return CVirtualPrinter::Instance(); }

}  // namespace

// extern "C" keeps C++ name mangling off the exported names. Under __cdecl the caller removes the
// arguments, so an unsupported export can be declared without parameters whatever the caller
// passes.
#define EXPORT extern "C" __declspec(dllexport) int __cdecl
// Names the program binds but never calls: no printer command stands behind them.
#define UNSUPPORTED_EXPORT(name) \
    EXPORT name() { return vp::kNotSupported; }

EXPORT Port_Open(const char* portName, int baudRate) { return Printer().PortOpen(portName, baudRate); }
UNSUPPORTED_EXPORT(Port_SetBaudRate)
EXPORT Port_Close() { return Printer().PortClose(); }
// The file name goes on as the caller's narrow text; no conversion happens here.
EXPORT Port_LoggingStart(const char* fileName) { return Printer().LoggingStart(fileName); }
UNSUPPORTED_EXPORT(Port_LoggingStop)

// Shows the code's text in a box owned by the caller's active window, and returns when the
// operator has closed it.
EXPORT ErrorMessage(const char* title, int code) {
    // The texts are held in named strings because MessageBoxW reads their buffers until the box
    // closes.
    const std::wstring text = Printer().RefusalText(code);
    const std::wstring caption = FromCp1250Pointer(title);
    ::MessageBoxW(::GetActiveWindow(), text.c_str(), caption.c_str(), MB_OK | MB_ICONERROR);
    // Reports that the box was shown, whatever code it displayed.
    return vp::kOk;
}

UNSUPPORTED_EXPORT(GetDeviceError)
UNSUPPORTED_EXPORT(Send_ACK)
UNSUPPORTED_EXPORT(Send_NACK)
EXPORT GetStatus_CashRegister(GetStatus_CashRegister_PARAMS* status) { return Printer().CashRegisterStatus(status); }
UNSUPPORTED_EXPORT(GetStatus_Printer)
UNSUPPORTED_EXPORT(LBSETCK)
UNSUPPORTED_EXPORT(LBDSP)
EXPORT LBSETPTU(LBSETPTU_PARAMS* params) { return Printer().SetRates(DecodeRates(params)); }
// Takes three separate texts instead of a record, and DecodeHeader joins them into one request.
EXPORT LBSETHDR(const char* header, const char* registerNo, const char* cashier) {
    return Printer().SetHeader(DecodeHeader(header, registerNo, cashier));
}
UNSUPPORTED_EXPORT(LBFEED)
EXPORT LBSERM(int mode) { return Printer().SetErrorMode(mode); }
// The type lets 0 to 255 through, so it does not by itself keep to the register's limit of 80
// lines.
EXPORT LBTRSHDR(std::uint8_t lineCount) { return Printer().StartTransaction(lineCount); }
// This and O_LBTRSLN decode the same record in the same way. They differ in the name they hand on
// and in the Need: kCurrentSet here, kAnswer there.
EXPORT LBTRSLN(LBTRSLN_PARAMS* params) { return Printer().AddLine("LBTRSLN", DecodeLine(params), Need::kCurrentSet); }
EXPORT O_LBTRSLN(LBTRSLN_PARAMS* params) { return Printer().AddLine("O_LBTRSLN", DecodeLine(params), Need::kAnswer); }
// The two flags are returned and storno, and they tell the four deposit exports apart: _M sets the
// first and STR the second, so LBDEPSTR_M passes true for both. Swapping them would book a
// cancelled deposit as a returned one.
EXPORT LBDEP_P(LBDEP_PARAMS* params) { return Printer().AddDeposit("LBDEP_P", DecodeDeposit(params, false, false)); }
EXPORT LBDEPSTR_P(LBDEP_PARAMS* params) { return Printer().AddDeposit("LBDEPSTR_P", DecodeDeposit(params, false, true)); }
EXPORT LBDEP_M(LBDEP_PARAMS* params) { return Printer().AddDeposit("LBDEP_M", DecodeDeposit(params, true, false)); }
EXPORT LBDEPSTR_M(LBDEP_PARAMS* params) { return Printer().AddDeposit("LBDEPSTR_M", DecodeDeposit(params, true, true)); }
// This cancellation brings a register number and a cashier to decode, while O_LBTREXIT has no
// arguments and uses DecodePlainCancel. Both end in CancelTransaction.
EXPORT LBTREXITCAN(const char* registerNo, const char* cashier) {
    return Printer().CancelTransaction("LBTREXITCAN", DecodeCancel(registerNo, cashier));
}
EXPORT O_LBTREXIT() { return Printer().CancelTransaction("O_LBTREXIT", DecodePlainCancel()); }
// The older end has its own record layout and so its own decoder; from EndTransaction on it shares
// the path of LBTRXEND1. The decoded request is a temporary that dies when the call returns, so a
// pointer to it, such as ClosedReceipt::request, must not be kept longer.
EXPORT O_LBTRXEND(O_LBTRXEND_PARAMS* params) { return Printer().EndTransaction("O_LBTRXEND", DecodeOlderEnd(params), Need::kAnswer); }
UNSUPPORTED_EXPORT(LBTRFORMPLAT)
EXPORT LBTRXEND1(LBTRXEND1_PARAMS* params) { return Printer().EndTransaction("LBTRXEND1", DecodeEnd(params), Need::kCurrentSet); }
EXPORT LBCSHREP2(LBCSHREP2_PARAMS* params) { return Printer().ShiftReport(DecodeShiftReport(params)); }
UNSUPPORTED_EXPORT(LBTRSCARD)
UNSUPPORTED_EXPORT(LBSTOCARD)
UNSUPPORTED_EXPORT(LBINCCSH)
UNSUPPORTED_EXPORT(LBDECCSH)
UNSUPPORTED_EXPORT(LBCSHSTS)
EXPORT LBCSHREP(LBCSHREP_PARAMS* params) { return Printer().CashierReport(DecodeCashierReport(params)); }
UNSUPPORTED_EXPORT(LBLOGIN)
UNSUPPORTED_EXPORT(LBLOGOUT)
EXPORT LBFSKREP_D(LBFSKREP_D_PARAMS* params) { return Printer().PeriodicReportByDate(DecodePeriodByDate(params)); }
// Selects by record, where LBFSKREP_D selects by date; each has its own record type and decoder.
EXPORT LBFSKREP_R(LBFSKREP_R_PARAMS* params) { return Printer().PeriodicReportByRecord(DecodePeriodByRecord(params)); }
EXPORT LBDAYREP(LBDAYREP_PARAMS* params) { return Printer().DailyReport(DecodeDailyReport(params)); }
UNSUPPORTED_EXPORT(LBDBREPRS)
EXPORT LBSENDCK(LBSENDCK_PARAMS* clock) { return Printer().ReadClock(clock); }
// A status query has nothing to decode: the caller's record goes straight to the printer to be
// filled.
EXPORT LBFSTRQ(LBFSTRQ_PARAMS* status) { return Printer().LongStatus(status); }
// The older query has two places for its answer, a separate flag byte and the record.
EXPORT O_LBFSTRQ(std::uint8_t* flag, O_LBFSTRQ_PARAMS* status) { return Printer().OlderStatus(flag, status); }
UNSUPPORTED_EXPORT(LBERNRQ)
UNSUPPORTED_EXPORT(LBIDRQ)
UNSUPPORTED_EXPORT(LBSNDMD)
UNSUPPORTED_EXPORT(LBCASREP)
EXPORT LBFSTRQ24(LBFSTRQ24_PARAMS* summary) { return Printer().FiscalSummary(summary); }
// This call and LBFSTRQ26 choose a place in the fiscal memory, by date or by number. LBFSTRQ27
// names no place of its own, so a caller positions first and reads after.
EXPORT LBFSTRQ25(LBFSTRQ25_PARAMS* from) { return Printer().PositionByDate(DecodeMemoryPosition(from)); }
// The number is signed and passed on as it came, so zero and negative values reach
// PositionByNumber.
EXPORT LBFSTRQ26(std::int32_t recordNumber) { return Printer().PositionByNumber(recordNumber); }
// The record's type comes back through its own pointer, beside the record.
EXPORT LBFSTRQ27(LBFSTRQ27_PARAMS* record, std::uint8_t* recordType) { return Printer().ReadRecord(record, recordType); }
