// The library's 53 exports: each builds the request sequence from its arguments and lets the
// virtual printer answer it.
#include <windows.h>

#include <string>

#include "ErrorCodes.h"
#include "Frame.h"
#include "VirtualPrinter.h"
#include "device/Cp1250.h"
#include "device/DeviceRecords.h"

namespace {

using Need = CVirtualPrinter::Need;
using Fields = std::vector<std::string>;

CVirtualPrinter& Printer() { return CVirtualPrinter::Instance(); }

// A value pair in a request shows its text only: the reserved word is always 0.
CFrame& Value(CFrame& frame, const LB_VALUE& value) { return frame.Text(value.text); }

std::string Hex(const void* data, std::size_t size) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    for (std::size_t i = 0; i < size; ++i) {
        const auto byte = static_cast<const unsigned char*>(data)[i];
        text += kDigits[byte >> 4];
        text += kDigits[byte & 15];
    }
    return text;
}

int Missing() { return vp::kMissingArgument; }

}  // namespace

#define EXPORT extern "C" __declspec(dllexport) int __cdecl
// Names the program binds but never calls: no printer command stands behind them.
#define UNSUPPORTED_EXPORT(name) \
    EXPORT name() { return vp::kNotSupported; }

EXPORT Port_Open(const char* portName, int baudRate) { return Printer().PortOpen(portName, baudRate); }
UNSUPPORTED_EXPORT(Port_SetBaudRate)
EXPORT Port_Close() { return Printer().PortClose(); }
EXPORT Port_LoggingStart(const char* fileName) { return Printer().LoggingStart(fileName); }
UNSUPPORTED_EXPORT(Port_LoggingStop)

// Shows the code's text in a box owned by the caller's active window, and returns when the
// operator has closed it.
EXPORT ErrorMessage(const char* title, int code) {
    const std::wstring text = std::wstring(vp::ErrorText(code)) + L" (kod " + std::to_wstring(code) + L")";
    const std::wstring caption = title == nullptr ? std::wstring() : FromCp1250(title);
    ::MessageBoxW(::GetActiveWindow(), text.c_str(), caption.c_str(), MB_OK | MB_ICONERROR);
    return vp::kOk;
}

UNSUPPORTED_EXPORT(GetDeviceError)
UNSUPPORTED_EXPORT(Send_ACK)
UNSUPPORTED_EXPORT(Send_NACK)

EXPORT GetStatus_CashRegister(GetStatus_CashRegister_PARAMS* status) {
    return Printer().Exchange("GetStatus_CashRegister", CFrame::Request("GetStatus_CashRegister"), Need::kAnswer,
                              [&](Fields& answer) {
                                  if (status == nullptr) return Missing();
                                  const int result = Printer().CashRegisterStatus(*status);
                                  answer.push_back(Hex(status, sizeof(*status)));
                                  return result;
                              });
}

UNSUPPORTED_EXPORT(GetStatus_Printer)
UNSUPPORTED_EXPORT(LBSETCK)
UNSUPPORTED_EXPORT(LBDSP)

EXPORT LBSETPTU(LBSETPTU_PARAMS* params) {
    CFrame request = CFrame::Request("LBSETPTU");
    if (params != nullptr) {
        request.Number(params->count).Number(params->dateFlag).Number(params->year).Number(params->month).Number(params->day);
        for (int i = 0; params->rates != nullptr && i < params->count && i < 7; ++i) Value(request, params->rates[i]);
        request.Text(params->registerNo).Text(params->cashier);
    }
    return Printer().Exchange("LBSETPTU", request, Need::kPaper | Need::kNoReceipt, [&](Fields&) {
        return params == nullptr ? Missing() : Printer().SetRates(*params);
    });
}

EXPORT LBSETHDR(const char* header, const char* registerNo, const char* cashier) {
    CFrame request = CFrame::Request("LBSETHDR");
    request.Text(header).Text(registerNo).Text(cashier);
    return Printer().Exchange("LBSETHDR", request, Need::kNoReceipt,
                              [&](Fields&) { return Printer().SetHeader(header, registerNo, cashier); });
}

UNSUPPORTED_EXPORT(LBFEED)

EXPORT LBSERM(int mode) {
    CFrame request = CFrame::Request("LBSERM");
    request.Number(mode);
    return Printer().Exchange("LBSERM", request, Need::kAnswer, [&](Fields&) { return Printer().SetErrorMode(mode); });
}

EXPORT LBTRSHDR(std::uint8_t lineCount) {
    CFrame request = CFrame::Request("LBTRSHDR");
    request.Number(lineCount);
    return Printer().Exchange("LBTRSHDR", request, Need::kAnswer,
                              [&](Fields&) { return Printer().StartTransaction(lineCount); });
}

namespace {
int SendLine(const char* name, LBTRSLN_PARAMS* params, unsigned needs) {
    CFrame request = CFrame::Request(name);
    if (params != nullptr) {
        request.Number(params->lineNo).Number(params->discountKind).Text(params->name);
        Value(request, params->quantity);
        const char ptu[2] = {params->ptu, '\0'};
        request.Text(ptu);
        Value(Value(Value(request, params->price), params->gross), params->discountValue);
    }
    return Printer().Exchange(name, request, needs | Need::kPaper, [&](Fields&) {
        return params == nullptr ? Missing() : Printer().AddLine(*params);
    });
}

int SendDeposit(const char* name, LBDEP_PARAMS* params, bool returned, bool storno) {
    CFrame request = CFrame::Request(name);
    if (params != nullptr) {
        Value(request, params->amount).Text(params->number);
        Value(request, params->quantity);
    }
    return Printer().Exchange(name, request, Need::kPaper, [&](Fields&) {
        return params == nullptr ? Missing() : Printer().AddDeposit(*params, returned, storno);
    });
}
}  // namespace

EXPORT LBTRSLN(LBTRSLN_PARAMS* params) { return SendLine("LBTRSLN", params, Need::kCurrentSet); }
EXPORT O_LBTRSLN(LBTRSLN_PARAMS* params) { return SendLine("O_LBTRSLN", params, Need::kAnswer); }
EXPORT LBDEP_P(LBDEP_PARAMS* params) { return SendDeposit("LBDEP_P", params, false, false); }
EXPORT LBDEPSTR_P(LBDEP_PARAMS* params) { return SendDeposit("LBDEPSTR_P", params, false, true); }
EXPORT LBDEP_M(LBDEP_PARAMS* params) { return SendDeposit("LBDEP_M", params, true, false); }
EXPORT LBDEPSTR_M(LBDEP_PARAMS* params) { return SendDeposit("LBDEPSTR_M", params, true, true); }

EXPORT LBTREXITCAN(const char* registerNo, const char* cashier) {
    CFrame request = CFrame::Request("LBTREXITCAN");
    request.Text(registerNo).Text(cashier);
    return Printer().Exchange("LBTREXITCAN", request, Need::kCurrentSet | Need::kPaper,
                              [&](Fields&) { return Printer().CancelTransaction(registerNo, cashier, true); });
}

EXPORT O_LBTREXIT() {
    return Printer().Exchange("O_LBTREXIT", CFrame::Request("O_LBTREXIT"), Need::kPaper,
                              [&](Fields&) { return Printer().CancelTransaction(nullptr, nullptr, false); });
}

EXPORT O_LBTRXEND(O_LBTRXEND_PARAMS* p) {
    CFrame request = CFrame::Request("O_LBTRXEND");
    if (p != nullptr) {
        request.Number(p->lineCount).Number(p->discountKind).Number(p->hasPaid).Number(p->hasCard).Number(p->hasCheque);
        request.Number(p->hasVoucher).Number(p->hasDepositTaken).Number(p->hasDepositReturned).Number(p->hasChange);
        request.Text(p->code);
        for (int i = 0; p->lines != nullptr && i < p->lineCount && i < 5; ++i) request.Text(p->lines[i]);
        Value(request, p->total);
        if (p->discountKind) Value(request, p->discountValue);
        if (p->hasCard) Value(request.Text(p->cardName), p->cardAmount);
        if (p->hasCheque) Value(request.Text(p->chequeName), p->chequeAmount);
        if (p->hasVoucher) Value(request.Text(p->voucherName), p->voucherAmount);
        if (p->hasDepositTaken) Value(request, p->depositTakenAmount);
        if (p->hasDepositReturned) Value(request, p->depositReturnedAmount);
        if (p->hasPaid) Value(request, p->paid);
        if (p->hasChange) Value(request, p->change);
    }
    return Printer().Exchange("O_LBTRXEND", request, Need::kPaper, [&](Fields&) {
        return p == nullptr ? Missing() : Printer().EndTransactionOlder(*p);
    });
}

UNSUPPORTED_EXPORT(LBTRFORMPLAT)

EXPORT LBTRXEND1(LBTRXEND1_PARAMS* p) {
    CFrame request = CFrame::Request("LBTRXEND1");
    if (p != nullptr) {
        request.Number(p->lineCount).Number(p->discountKind).Number(p->depositTakenCount).Number(p->depositReturnedCount);
        request.Number(p->hasSystemNumber).Number(p->paymentCount).Number(p->hasChange).Number(p->hasPaid);
        request.Text(p->registerNo).Text(p->cashier);
        if (p->hasSystemNumber) request.Text(p->systemNumber);
        for (int i = 0; p->lines != nullptr && i < p->lineCount && i < 3; ++i) request.Text(p->lines[i]);
        Value(Value(request, p->total), p->dsp);
        if (p->discountKind) Value(request, p->discountValue);
        for (int i = 0; p->paymentKinds && p->paymentNames && p->paymentAmounts && i < p->paymentCount; ++i) {
            Value(request.Number(p->paymentKinds[i]).Text(p->paymentNames[i]), p->paymentAmounts[i]);
        }
        for (int i = 0; p->depositTakenNumbers && p->depositTakenQuantities && p->depositTakenAmounts && i < p->depositTakenCount; ++i) {
            Value(Value(request.Text(p->depositTakenNumbers[i]), p->depositTakenQuantities[i]), p->depositTakenAmounts[i]);
        }
        for (int i = 0; p->depositReturnedNumbers && p->depositReturnedQuantities && p->depositReturnedAmounts && i < p->depositReturnedCount; ++i) {
            Value(Value(request.Text(p->depositReturnedNumbers[i]), p->depositReturnedQuantities[i]), p->depositReturnedAmounts[i]);
        }
        if (p->hasPaid) Value(request, p->paid);
        if (p->hasChange) Value(request, p->change);
    }
    return Printer().Exchange("LBTRXEND1", request, Need::kCurrentSet | Need::kPaper, [&](Fields&) {
        return p == nullptr ? Missing() : Printer().EndTransaction(*p);
    });
}

EXPORT LBCSHREP2(LBCSHREP2_PARAMS* p) {
    CFrame request = CFrame::Request("LBCSHREP2");
    if (p != nullptr) {
        request.Number(p->depositTakenCount).Number(p->depositReturnedCount).Number(p->paymentCount);
        request.Text(p->shift).Text(p->registerNo).Text(p->cashier).Text(p->timeFrom).Text(p->timeTo);
        Value(Value(Value(Value(Value(request, p->amount1), p->amount2), p->amount3), p->amount4), p->amount5);
        Value(Value(Value(request, p->depositTakenSum), p->depositReturnedSum), p->amount6);
        request.Number(p->number1).Number(p->number2).Number(p->number3);
    }
    return Printer().Exchange("LBCSHREP2", request, Need::kCurrentSet | Need::kPaper | Need::kNoReceipt, [&](Fields&) {
        return p == nullptr ? Missing() : Printer().ShiftReport(*p);
    });
}

UNSUPPORTED_EXPORT(LBTRSCARD)
UNSUPPORTED_EXPORT(LBSTOCARD)
UNSUPPORTED_EXPORT(LBINCCSH)
UNSUPPORTED_EXPORT(LBDECCSH)
UNSUPPORTED_EXPORT(LBCSHSTS)

EXPORT LBCSHREP(LBCSHREP_PARAMS* p) {
    CFrame request = CFrame::Request("LBCSHREP");
    if (p != nullptr) request.Number(p->fixed1).Text(p->shift).Text(p->cashier).Text(p->registerNo);
    return Printer().Exchange("LBCSHREP", request, Need::kCurrentSet | Need::kPaper | Need::kNoReceipt, [&](Fields&) {
        return p == nullptr ? Missing() : Printer().CashierReport(*p);
    });
}

UNSUPPORTED_EXPORT(LBLOGIN)
UNSUPPORTED_EXPORT(LBLOGOUT)

EXPORT LBFSKREP_D(LBFSKREP_D_PARAMS* p) {
    CFrame request = CFrame::Request("LBFSKREP_D");
    if (p != nullptr) {
        request.Number(p->fromYear).Number(p->fromMonth).Number(p->fromDay).Number(p->toYear).Number(p->toMonth);
        request.Number(p->toDay).Number(p->fixed1).Text(p->registerNo).Text(p->cashier);
    }
    return Printer().Exchange("LBFSKREP_D", request, Need::kCurrentSet | Need::kPaper | Need::kNoReceipt, [&](Fields&) {
        return p == nullptr ? Missing() : Printer().PeriodicReportByDate(*p);
    });
}

EXPORT LBFSKREP_R(LBFSKREP_R_PARAMS* p) {
    CFrame request = CFrame::Request("LBFSKREP_R");
    if (p != nullptr) request.Number(p->fixed1).Number(p->fromRecord).Number(p->toRecord).Text(p->registerNo).Text(p->cashier);
    return Printer().Exchange("LBFSKREP_R", request, Need::kCurrentSet | Need::kPaper | Need::kNoReceipt, [&](Fields&) {
        return p == nullptr ? Missing() : Printer().PeriodicReportByRecord(*p);
    });
}

EXPORT LBDAYREP(LBDAYREP_PARAMS* p) {
    CFrame request = CFrame::Request("LBDAYREP");
    if (p != nullptr) request.Number(p->dateFlag).Number(p->year).Number(p->month).Number(p->day).Text(p->registerNo).Text(p->cashier);
    return Printer().Exchange("LBDAYREP", request, Need::kPaper | Need::kNoReceipt, [&](Fields&) {
        return p == nullptr ? Missing() : Printer().DailyReport(*p);
    });
}

UNSUPPORTED_EXPORT(LBDBREPRS)

EXPORT LBSENDCK(LBSENDCK_PARAMS* clock) {
    return Printer().Exchange("LBSENDCK", CFrame::Request("LBSENDCK"), Need::kAnswer, [&](Fields& answer) {
        if (clock == nullptr) return Missing();
        const int result = Printer().ReadClock(*clock);
        for (const int part : {clock->year, clock->month, clock->day, clock->unread[0], clock->unread[1], clock->unread[2]}) {
            answer.push_back(std::to_string(part));
        }
        return result;
    });
}

EXPORT LBFSTRQ(LBFSTRQ_PARAMS* status) {
    return Printer().Exchange("LBFSTRQ", CFrame::Request("LBFSTRQ"), Need::kCurrentSet, [&](Fields&) {
        return status == nullptr ? Missing() : Printer().LongStatus(*status);
    });
}

EXPORT O_LBFSTRQ(std::uint8_t* flag, O_LBFSTRQ_PARAMS* status) {
    return Printer().Exchange("O_LBFSTRQ", CFrame::Request("O_LBFSTRQ"), Need::kAnswer, [&](Fields&) {
        return flag == nullptr || status == nullptr ? Missing() : Printer().OlderStatus(*flag, *status);
    });
}

UNSUPPORTED_EXPORT(LBERNRQ)
UNSUPPORTED_EXPORT(LBIDRQ)
UNSUPPORTED_EXPORT(LBSNDMD)
UNSUPPORTED_EXPORT(LBCASREP)

EXPORT LBFSTRQ24(LBFSTRQ24_PARAMS* summary) {
    return Printer().Exchange("LBFSTRQ24", CFrame::Request("LBFSTRQ24"), Need::kCurrentSet, [&](Fields&) {
        return summary == nullptr ? Missing() : Printer().FiscalSummary(*summary);
    });
}

EXPORT LBFSTRQ25(LBFSTRQ25_PARAMS* from) {
    CFrame request = CFrame::Request("LBFSTRQ25");
    if (from != nullptr) {
        request.Number(from->year).Number(from->month).Number(from->day).Number(from->hour).Number(from->minute).Number(from->second);
    }
    return Printer().Exchange("LBFSTRQ25", request, Need::kCurrentSet, [&](Fields&) {
        return from == nullptr ? Missing() : Printer().PositionByDate(*from);
    });
}

EXPORT LBFSTRQ26(std::int32_t recordNumber) {
    CFrame request = CFrame::Request("LBFSTRQ26");
    request.Number(recordNumber);
    return Printer().Exchange("LBFSTRQ26", request, Need::kCurrentSet,
                              [&](Fields&) { return Printer().PositionByNumber(recordNumber); });
}

EXPORT LBFSTRQ27(LBFSTRQ27_PARAMS* record, std::uint8_t* recordType) {
    return Printer().Exchange("LBFSTRQ27", CFrame::Request("LBFSTRQ27"), Need::kCurrentSet, [&](Fields& answer) {
        if (record == nullptr || recordType == nullptr) return Missing();
        const int result = Printer().ReadRecord(*record, *recordType);
        answer.push_back(std::to_string(*recordType));
        return result;
    });
}
