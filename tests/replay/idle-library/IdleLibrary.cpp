// A device library that does nothing: every one of the 53 exports answers 0 at once. With
// REPLAY_CALL_LOG set when it is loaded, it appends each function's name to that file, so that
// a test sees which calls reached it (and which never did).
#include <windows.h>

#include <cstring>

#include "device/DeviceFunctionTable.h"

namespace {

HANDLE OpenLog() {
    wchar_t path[MAX_PATH] = L"";
    if (::GetEnvironmentVariableW(L"REPLAY_CALL_LOG", path, MAX_PATH) == 0) return INVALID_HANDLE_VALUE;
    return ::CreateFileW(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS, 0, nullptr);
}

const HANDLE g_log = OpenLog();

int Called(const char* name) {
    if (g_log != INVALID_HANDLE_VALUE) {
        DWORD written = 0;
        ::WriteFile(g_log, name, static_cast<DWORD>(std::strlen(name)), &written, nullptr);
        ::WriteFile(g_log, "\n", 1, &written, nullptr);
    }
    return 0;
}

}  // namespace

// The caller removes the arguments: a function that takes none can answer any call.
#define IDLE_EXPORT(index, name, ...) \
    extern "C" __declspec(dllexport) int __cdecl name() { return Called(#name); }
BRIVANT_DEVICE_FUNCTIONS(IDLE_EXPORT, IDLE_EXPORT)
