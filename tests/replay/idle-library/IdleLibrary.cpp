// A device library that does nothing: every one of the 53 exports answers 0 at once, but for
// a fiscal memory of one record: the first LBFSTRQ27 of a process reads a daily report, every
// later one fails with -3 (no answer) and writes nothing, as a printer that stops answering part
// way through a read. With REPLAY_CALL_LOG set when it is loaded, it appends each function's name
// to that file, so that a test sees which calls reached it (and which never did).
#include <windows.h>

#include <cstring>

#include "device/DeviceFunctionTable.h"
#include "device/FiscalRecordKinds.h"

namespace {

HANDLE OpenLog() {
    wchar_t path[MAX_PATH] = L"";
    if (::GetEnvironmentVariableW(L"REPLAY_CALL_LOG", path, MAX_PATH) == 0) return INVALID_HANDLE_VALUE;
    return ::CreateFileW(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS, 0, nullptr);
}

const HANDLE g_log = OpenLog();
int g_fiscalReads = 0;

int ReadFiscalRecord(void* record, void* kind) {
    if (++g_fiscalReads > 1) return -3;
    auto& daily = *static_cast<LBFSTRQ27_PARAMS*>(record);
    daily.year = 2026;
    daily.month = 12;
    daily.day = 15;
    daily.hour = 23;
    daily.minute = 59;
    daily.second = 59;
    daily.receipts = 7;
    daily.cancellations = 1;
    daily.cancellationTotal = "2,50";
    daily.totalizerText[0] = "12,00";
    *static_cast<std::uint8_t*>(kind) = kDailyReportRecord;
    return 0;
}

int Called(const char* name, void* first, void* second) {
    if (g_log != INVALID_HANDLE_VALUE) {
        DWORD written = 0;
        ::WriteFile(g_log, name, static_cast<DWORD>(std::strlen(name)), &written, nullptr);
        ::WriteFile(g_log, "\n", 1, &written, nullptr);
    }
    return std::strcmp(name, "LBFSTRQ27") == 0 ? ReadFiscalRecord(first, second) : 0;
}

}  // namespace

// The caller removes the arguments: every function can answer any call, and may look at the
// first two (only LBFSTRQ27 does, which takes two).
#define IDLE_EXPORT(index, name, ...) \
    extern "C" __declspec(dllexport) int __cdecl name(void* first, void* second) { return Called(#name, first, second); }
BRIVANT_DEVICE_FUNCTIONS(IDLE_EXPORT, IDLE_EXPORT)
