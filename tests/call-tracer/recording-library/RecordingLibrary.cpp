// A device library that stands behind the tracer in its tests: it notes the raw arguments of
// every call (pointers as addresses, never followed), fills the records it is asked to fill
// with known values, and answers a result of its own per function. Built in variants that
// lack some exports. On request its next sales line dies inside the call.
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <mutex>
#include <string>

#include "device/DeviceRecords.h"

namespace {

std::mutex g_mutex;   // callers may come from several threads at once
std::string g_log;
int g_crash = 0;
volatile LONG g_hanging = 0;

std::string Raw(const void* pointer) {
    char text[32];
    std::snprintf(text, sizeof text, "%p", pointer);
    return text;
}

// Each function answers its own result, so that a result mixed up on the way shows.
int Called(const char* name, int result, const std::string& args = {}) {
    const std::lock_guard lock(g_mutex);
    g_log += std::string(name) + "(" + args + ");";
    return result;
}

}  // namespace

#define EXPORT extern "C" __declspec(dllexport) int __cdecl

EXPORT Recording_Log(char* buffer, int size) {
    if (buffer && size > 0) lstrcpynA(buffer, g_log.c_str(), size);
    return static_cast<int>(g_log.size());
}
EXPORT Recording_Reset() {
    g_log.clear();
    return 0;
}
// How the next LBTRSLN dies, for the tests of a process that ends during a call: 1 raises an
// exception nobody handles, 2 ends the process, 3 never returns.
EXPORT Recording_CrashNext(int how) {
    g_crash = how;
    return 0;
}
// 1 once a call hangs in the library (3 above).
EXPORT Recording_Hanging() { return static_cast<int>(::InterlockedCompareExchange(&g_hanging, 0, 0)); }

namespace {
[[maybe_unused]] void CrashIfAsked() {
    const int how = g_crash;
    g_crash = 0;
    if (how == 1) ::RaiseException(0xE0000017, EXCEPTION_NONCONTINUABLE, 0, nullptr);
    if (how == 2) ::ExitProcess(17);
    if (how == 3) {
        ::InterlockedExchange(&g_hanging, 1);
        ::Sleep(INFINITE);
    }
}
}  // namespace

EXPORT Port_Open(const char* port, int baud) { return Called("Port_Open", 100, Raw(port) + "," + std::to_string(baud)); }
EXPORT Port_Close() { return Called("Port_Close", 102); }
EXPORT Port_LoggingStart(const char* file) { return Called("Port_LoggingStart", 103, Raw(file)); }
EXPORT ErrorMessage(const char* title, int code) { return Called("ErrorMessage", 105, Raw(title) + "," + std::to_string(code)); }
EXPORT GetStatus_CashRegister(GetStatus_CashRegister_PARAMS* status) {
    if (status) *status = {1, 2, 0xBEEF, 4};
    return Called("GetStatus_CashRegister", 109, Raw(status));
}
EXPORT LBSETPTU(LBSETPTU_PARAMS* p) { return Called("LBSETPTU", 113, Raw(p)); }
EXPORT LBSETHDR(const char* h, const char* r, const char* c) { return Called("LBSETHDR", 114, Raw(h) + "," + Raw(r) + "," + Raw(c)); }
EXPORT LBSERM(int mode) {
    // Notes the last error it finds, and leaves one for its caller: both must pass the tracer.
    const std::string args = std::to_string(mode) + "," + std::to_string(::GetLastError());
    ::SetLastError(4242);
    return Called("LBSERM", 116, args);
}
EXPORT LBTRSHDR(std::uint8_t lines) { return Called("LBTRSHDR", 117, std::to_string(lines)); }
#ifndef OMIT_LBTRSLN
EXPORT LBTRSLN(LBTRSLN_PARAMS* p) {
    CrashIfAsked();
    return Called("LBTRSLN", 118, Raw(p));
}
#endif
EXPORT O_LBTRSLN(LBTRSLN_PARAMS* p) { return Called("O_LBTRSLN", 119, Raw(p)); }
EXPORT LBDEP_P(LBDEP_PARAMS* p) { return Called("LBDEP_P", 120, Raw(p)); }
EXPORT LBDEPSTR_P(LBDEP_PARAMS* p) { return Called("LBDEPSTR_P", 121, Raw(p)); }
EXPORT LBDEP_M(LBDEP_PARAMS* p) { return Called("LBDEP_M", 122, Raw(p)); }
EXPORT LBDEPSTR_M(LBDEP_PARAMS* p) { return Called("LBDEPSTR_M", 123, Raw(p)); }
EXPORT LBTREXITCAN(const char* r, const char* c) { return Called("LBTREXITCAN", 124, Raw(r) + "," + Raw(c)); }
EXPORT O_LBTREXIT() { return Called("O_LBTREXIT", 125); }
EXPORT O_LBTRXEND(O_LBTRXEND_PARAMS* p) { return Called("O_LBTRXEND", 126, Raw(p)); }
EXPORT LBTRXEND1(LBTRXEND1_PARAMS* p) { return Called("LBTRXEND1", 128, Raw(p)); }
EXPORT LBCSHREP2(LBCSHREP2_PARAMS* p) { return Called("LBCSHREP2", 129, Raw(p)); }
EXPORT LBCSHREP(LBCSHREP_PARAMS* p) { return Called("LBCSHREP", 135, Raw(p)); }
EXPORT LBFSKREP_D(LBFSKREP_D_PARAMS* p) { return Called("LBFSKREP_D", 138, Raw(p)); }
EXPORT LBFSKREP_R(LBFSKREP_R_PARAMS* p) { return Called("LBFSKREP_R", 139, Raw(p)); }
EXPORT LBDAYREP(LBDAYREP_PARAMS* p) { return Called("LBDAYREP", 140, Raw(p)); }
EXPORT LBSENDCK(LBSENDCK_PARAMS* clock) {
    if (clock) *clock = {26, 12, 15, {7, 8, 9}};
    return Called("LBSENDCK", 142, Raw(clock));
}
EXPORT LBFSTRQ(LBFSTRQ_PARAMS* status) { return Called("LBFSTRQ", 143, Raw(status)); }
EXPORT O_LBFSTRQ(std::uint8_t* byte, O_LBFSTRQ_PARAMS* status) {
    if (byte) *byte = 77;
    return Called("O_LBFSTRQ", 144, Raw(byte) + "," + Raw(status));
}
EXPORT LBFSTRQ24(LBFSTRQ24_PARAMS* summary) { return Called("LBFSTRQ24", 149, Raw(summary)); }
EXPORT LBFSTRQ25(LBFSTRQ25_PARAMS* from) { return Called("LBFSTRQ25", 150, Raw(from)); }
EXPORT LBFSTRQ26(std::int32_t number) { return Called("LBFSTRQ26", 151, std::to_string(number)); }
EXPORT LBFSTRQ27(LBFSTRQ27_PARAMS* record, std::uint8_t* kind) {
    if (record && kind) {
        *record = {};
        record->year = 2026;
        record->month = 12;
        record->rateText[0] = "23,00";
        *kind = 11;
    }
    return Called("LBFSTRQ27", 152, Raw(record) + "," + Raw(kind));
}

// The names the tracer forwards without knowing their arguments. Here they take integer and
// floating-point arguments, more than fit in registers, and answer a sum that tells whether
// every one arrived in its place.
#define MIXED_EXPORT(name, index)                                                                \
    EXPORT name(int a, double b, int c, double d, int e, int f, double g) {                     \
        return Called(#name, index * 100000 + a + 2 * c + 3 * e + 4 * f + static_cast<int>(b * 10 + d * 100 + g * 1000)); \
    }
MIXED_EXPORT(Port_SetBaudRate, 1)
MIXED_EXPORT(Port_LoggingStop, 4)
MIXED_EXPORT(GetDeviceError, 6)
MIXED_EXPORT(Send_ACK, 7)
MIXED_EXPORT(Send_NACK, 8)
MIXED_EXPORT(GetStatus_Printer, 10)
MIXED_EXPORT(LBSETCK, 11)
MIXED_EXPORT(LBDSP, 12)
#ifndef OMIT_LBFEED
MIXED_EXPORT(LBFEED, 15)
#endif
MIXED_EXPORT(LBTRFORMPLAT, 27)
MIXED_EXPORT(LBTRSCARD, 30)
MIXED_EXPORT(LBSTOCARD, 31)
MIXED_EXPORT(LBINCCSH, 32)
MIXED_EXPORT(LBDECCSH, 33)
MIXED_EXPORT(LBCSHSTS, 34)
MIXED_EXPORT(LBLOGIN, 36)
MIXED_EXPORT(LBLOGOUT, 37)
MIXED_EXPORT(LBDBREPRS, 41)
MIXED_EXPORT(LBERNRQ, 45)
MIXED_EXPORT(LBIDRQ, 46)
MIXED_EXPORT(LBSNDMD, 47)
MIXED_EXPORT(LBCASREP, 48)
