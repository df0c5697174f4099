// The 31 exports whose arguments the tracer knows: each decodes its arguments, forwards the
// call as it came and logs what came back.
#include "TracedCall.h"

#define TRACED extern "C" __declspec(dllexport) int __cdecl

using T = DeviceFunctionTable;

TRACED Port_Open(const char* portName, int baudRate) {
    CTracedCall call("Port_Open");
    call.Argument(call.Decoder().Text("portName", portName));
    call.Argument(call.Decoder().Number("baudRate", baudRate));
    call.Forward<&T::Port_Open>(portName, baudRate);
    return call.Finish();
}

TRACED Port_Close() {
    CTracedCall call("Port_Close");
    call.Forward<&T::Port_Close>();
    return call.Finish();
}

TRACED Port_LoggingStart(const char* fileName) {
    CTracedCall call("Port_LoggingStart");
    call.Argument(call.Decoder().Text("fileName", fileName));
    call.Forward<&T::Port_LoggingStart>(fileName);
    return call.Finish();
}

TRACED ErrorMessage(const char* title, int code) {
    CTracedCall call("ErrorMessage");
    call.Argument(call.Decoder().Text("title", title));
    call.Argument(call.Decoder().Number("code", code));
    call.Forward<&T::ErrorMessage>(title, code);
    return call.Finish();
}

TRACED GetStatus_CashRegister(GetStatus_CashRegister_PARAMS* status) {
    CTracedCall call("GetStatus_CashRegister");
    call.Argument(call.Decoder().Pointer("status", status));
    call.Forward<&T::GetStatus_CashRegister>(status);
    call.WrittenBack(call.Decoder().Record("status", status));
    return call.Finish();
}

TRACED LBSETPTU(LBSETPTU_PARAMS* params) {
    CTracedCall call("LBSETPTU");
    call.Argument(call.Decoder().Record("params", params));
    call.Forward<&T::LBSETPTU>(params);
    return call.Finish();
}

TRACED LBSETHDR(const char* header, const char* registerNo, const char* cashier) {
    CTracedCall call("LBSETHDR");
    call.Argument(call.Decoder().Text("header", header));
    call.Argument(call.Decoder().Text("registerNo", registerNo));
    call.Argument(call.Decoder().Text("cashier", cashier));
    call.Forward<&T::LBSETHDR>(header, registerNo, cashier);
    return call.Finish();
}

TRACED LBSERM(int mode) {
    CTracedCall call("LBSERM");
    call.Argument(call.Decoder().Number("mode", mode));
    call.Forward<&T::LBSERM>(mode);
    return call.Finish();
}

TRACED LBTRSHDR(std::uint8_t lineCount) {
    CTracedCall call("LBTRSHDR");
    call.Argument(call.Decoder().Number("lineCount", lineCount));
    call.Forward<&T::LBTRSHDR>(lineCount);
    return call.Finish();
}

TRACED LBTRSLN(LBTRSLN_PARAMS* params) {
    CTracedCall call("LBTRSLN");
    call.Argument(call.Decoder().Record("params", params));
    call.Forward<&T::LBTRSLN>(params);
    return call.Finish();
}

TRACED O_LBTRSLN(LBTRSLN_PARAMS* params) {
    CTracedCall call("O_LBTRSLN");
    call.Argument(call.Decoder().Record("params", params));
    call.Forward<&T::O_LBTRSLN>(params);
    return call.Finish();
}

TRACED LBDEP_P(LBDEP_PARAMS* params) {
    CTracedCall call("LBDEP_P");
    call.Argument(call.Decoder().Record("params", params));
    call.Forward<&T::LBDEP_P>(params);
    return call.Finish();
}

TRACED LBDEPSTR_P(LBDEP_PARAMS* params) {
    CTracedCall call("LBDEPSTR_P");
    call.Argument(call.Decoder().Record("params", params));
    call.Forward<&T::LBDEPSTR_P>(params);
    return call.Finish();
}

TRACED LBDEP_M(LBDEP_PARAMS* params) {
    CTracedCall call("LBDEP_M");
    call.Argument(call.Decoder().Record("params", params));
    call.Forward<&T::LBDEP_M>(params);
    return call.Finish();
}

TRACED LBDEPSTR_M(LBDEP_PARAMS* params) {
    CTracedCall call("LBDEPSTR_M");
    call.Argument(call.Decoder().Record("params", params));
    call.Forward<&T::LBDEPSTR_M>(params);
    return call.Finish();
}

TRACED LBTREXITCAN(const char* registerNo, const char* cashier) {
    CTracedCall call("LBTREXITCAN");
    call.Argument(call.Decoder().Text("registerNo", registerNo));
    call.Argument(call.Decoder().Text("cashier", cashier));
    call.Forward<&T::LBTREXITCAN>(registerNo, cashier);
    return call.Finish();
}

TRACED O_LBTREXIT() {
    CTracedCall call("O_LBTREXIT");
    call.Forward<&T::O_LBTREXIT>();
    return call.Finish();
}

TRACED O_LBTRXEND(O_LBTRXEND_PARAMS* params) {
    CTracedCall call("O_LBTRXEND");
    call.Argument(call.Decoder().Record("params", params));
    call.Forward<&T::O_LBTRXEND>(params);
    return call.Finish();
}

TRACED LBTRXEND1(LBTRXEND1_PARAMS* params) {
    CTracedCall call("LBTRXEND1");
    call.Argument(call.Decoder().Record("params", params));
    call.Forward<&T::LBTRXEND1>(params);
    return call.Finish();
}

TRACED LBCSHREP2(LBCSHREP2_PARAMS* params) {
    CTracedCall call("LBCSHREP2");
    call.Argument(call.Decoder().Record("params", params));
    call.Forward<&T::LBCSHREP2>(params);
    return call.Finish();
}

TRACED LBCSHREP(LBCSHREP_PARAMS* params) {
    CTracedCall call("LBCSHREP");
    call.Argument(call.Decoder().Record("params", params));
    call.Forward<&T::LBCSHREP>(params);
    return call.Finish();
}

TRACED LBFSKREP_D(LBFSKREP_D_PARAMS* params) {
    CTracedCall call("LBFSKREP_D");
    call.Argument(call.Decoder().Record("params", params));
    call.Forward<&T::LBFSKREP_D>(params);
    return call.Finish();
}

TRACED LBFSKREP_R(LBFSKREP_R_PARAMS* params) {
    CTracedCall call("LBFSKREP_R");
    call.Argument(call.Decoder().Record("params", params));
    call.Forward<&T::LBFSKREP_R>(params);
    return call.Finish();
}

TRACED LBDAYREP(LBDAYREP_PARAMS* params) {
    CTracedCall call("LBDAYREP");
    call.Argument(call.Decoder().Record("params", params));
    call.Forward<&T::LBDAYREP>(params);
    return call.Finish();
}

// The records below are filled by the library: the log shows them as they came back.
TRACED LBSENDCK(LBSENDCK_PARAMS* clock) {
    CTracedCall call("LBSENDCK");
    call.Argument(call.Decoder().Pointer("clock", clock));
    call.Forward<&T::LBSENDCK>(clock);
    call.WrittenBack(call.Decoder().Record("clock", clock));
    return call.Finish();
}

TRACED LBFSTRQ(LBFSTRQ_PARAMS* status) {
    CTracedCall call("LBFSTRQ");
    call.Argument(call.Decoder().Pointer("status", status));
    call.Forward<&T::LBFSTRQ>(status);
    call.WrittenBack(call.Decoder().Record("status", status));
    return call.Finish();
}

TRACED O_LBFSTRQ(std::uint8_t* byte, O_LBFSTRQ_PARAMS* status) {
    CTracedCall call("O_LBFSTRQ");
    call.Argument(call.Decoder().Pointer("byte", byte));
    call.Argument(call.Decoder().Pointer("status", status));
    call.Forward<&T::O_LBFSTRQ>(byte, status);
    call.WrittenBack(call.Decoder().Byte("byte", byte));
    call.WrittenBack(call.Decoder().Record("status", status));
    return call.Finish();
}

TRACED LBFSTRQ24(LBFSTRQ24_PARAMS* summary) {
    CTracedCall call("LBFSTRQ24");
    call.Argument(call.Decoder().Pointer("summary", summary));
    call.Forward<&T::LBFSTRQ24>(summary);
    call.WrittenBack(call.Decoder().Record("summary", summary));
    return call.Finish();
}

TRACED LBFSTRQ25(LBFSTRQ25_PARAMS* from) {
    CTracedCall call("LBFSTRQ25");
    call.Argument(call.Decoder().Record("from", from));
    call.Forward<&T::LBFSTRQ25>(from);
    return call.Finish();
}

TRACED LBFSTRQ26(std::int32_t recordNumber) {
    CTracedCall call("LBFSTRQ26");
    call.Argument(call.Decoder().Number("recordNumber", recordNumber));
    call.Forward<&T::LBFSTRQ26>(recordNumber);
    return call.Finish();
}

TRACED LBFSTRQ27(LBFSTRQ27_PARAMS* record, std::uint8_t* recordType) {
    CTracedCall call("LBFSTRQ27");
    call.Argument(call.Decoder().Pointer("record", record));
    call.Argument(call.Decoder().Pointer("recordType", recordType));
    call.Forward<&T::LBFSTRQ27>(record, recordType);
    const TraceNode kind = call.Decoder().Byte("recordType", recordType);
    const auto kindValue = kind.kind == TraceNode::Kind::kNumber ? std::stoi(kind.value) : 0;
    call.WrittenBack(kind);
    call.WrittenBack(call.Decoder().Record("record", record, static_cast<std::uint8_t>(kindValue)));
    return call.Finish();
}
