// A device library for start-up tests: every export records its call, and the test scripts
// the results. Built in variants that lack some exports.
#include <windows.h>

#include <cstdint>
#include <deque>
#include <map>
#include <string>

namespace {

std::string g_log;
std::map<std::string, std::deque<int>> g_results;
std::uint32_t g_statusWord = 0;

int Called(const std::string& name, const std::string& args = {}) {
    g_log += name + "(" + args + ");";
    auto& queue = g_results[name];
    if (queue.empty()) return 0;
    const int result = queue.front();
    if (queue.size() > 1) queue.pop_front();   // the last result repeats
    return result;
}

}  // namespace

#define EXPORT extern "C" __declspec(dllexport) int __cdecl
// Exports the program binds but whose arguments these tests do not look at.
#define PLAIN_EXPORT(name) EXPORT name() { return Called(#name); }

EXPORT Script_Reset() {
    g_log.clear();
    g_results.clear();
    g_statusWord = 0;
    return 0;
}
// Each call of `name` returns the next of `results`; the last one repeats.
EXPORT Script_SetResults(const char* name, const int* results, int count) {
    auto& queue = g_results[name];
    queue.assign(results, results + count);
    return 0;
}
EXPORT Script_SetStatusWord(std::uint32_t statusWord) {
    g_statusWord = statusWord;
    return 0;
}
// Copies the call log ("Name(args);" per call) into `buffer`; returns its full length.
EXPORT Script_CallLog(char* buffer, int size) {
    if (buffer && size > 0) lstrcpynA(buffer, g_log.c_str(), size);
    return static_cast<int>(g_log.size());
}

EXPORT Port_Open(const char* port, int baudRate) { return Called("Port_Open", std::string(port) + "," + std::to_string(baudRate)); }
PLAIN_EXPORT(Port_SetBaudRate)
PLAIN_EXPORT(Port_Close)
EXPORT Port_LoggingStart(const char* fileName) { return Called("Port_LoggingStart", fileName); }
PLAIN_EXPORT(Port_LoggingStop)
EXPORT ErrorMessage(const char* title, int code) { return Called("ErrorMessage", std::string(title) + "," + std::to_string(code)); }
#ifndef OMIT_GETDEVICEERROR
PLAIN_EXPORT(GetDeviceError)
#endif
PLAIN_EXPORT(Send_ACK)
PLAIN_EXPORT(Send_NACK)
EXPORT GetStatus_CashRegister(std::uint32_t* status) {
    status[2] = g_statusWord;
    return Called("GetStatus_CashRegister");
}
PLAIN_EXPORT(GetStatus_Printer)
PLAIN_EXPORT(LBSETCK)
PLAIN_EXPORT(LBDSP)
PLAIN_EXPORT(LBSETPTU)
PLAIN_EXPORT(LBSETHDR)
#ifndef OMIT_LBFEED
PLAIN_EXPORT(LBFEED)
#endif
EXPORT LBSERM(int mode) { return Called("LBSERM", std::to_string(mode)); }
PLAIN_EXPORT(LBTRSHDR)
PLAIN_EXPORT(LBTRSLN)
PLAIN_EXPORT(O_LBTRSLN)
PLAIN_EXPORT(LBDEP_P)
PLAIN_EXPORT(LBDEPSTR_P)
PLAIN_EXPORT(LBDEP_M)
PLAIN_EXPORT(LBDEPSTR_M)
PLAIN_EXPORT(LBTREXITCAN)
PLAIN_EXPORT(O_LBTREXIT)
PLAIN_EXPORT(O_LBTRXEND)
PLAIN_EXPORT(LBTRFORMPLAT)
PLAIN_EXPORT(LBTRXEND1)
PLAIN_EXPORT(LBCSHREP2)
PLAIN_EXPORT(LBTRSCARD)
PLAIN_EXPORT(LBSTOCARD)
PLAIN_EXPORT(LBINCCSH)
PLAIN_EXPORT(LBDECCSH)
PLAIN_EXPORT(LBCSHSTS)
PLAIN_EXPORT(LBCSHREP)
PLAIN_EXPORT(LBLOGIN)
PLAIN_EXPORT(LBLOGOUT)
PLAIN_EXPORT(LBFSKREP_D)
PLAIN_EXPORT(LBFSKREP_R)
PLAIN_EXPORT(LBDAYREP)
PLAIN_EXPORT(LBDBREPRS)
PLAIN_EXPORT(LBSENDCK)
PLAIN_EXPORT(LBFSTRQ)
PLAIN_EXPORT(O_LBFSTRQ)
PLAIN_EXPORT(LBERNRQ)
PLAIN_EXPORT(LBIDRQ)
PLAIN_EXPORT(LBSNDMD)
#ifndef OMIT_LBCASREP
PLAIN_EXPORT(LBCASREP)
#endif
PLAIN_EXPORT(LBFSTRQ24)
PLAIN_EXPORT(LBFSTRQ25)
PLAIN_EXPORT(LBFSTRQ26)
PLAIN_EXPORT(LBFSTRQ27)
