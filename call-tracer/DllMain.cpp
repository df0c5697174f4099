#include <windows.h>

#include "Tracer.h"

// An unload by FreeLibrary takes the real library and the tracer's threads with it. At process
// exit (`reserved` set) the system has ended the other threads, perhaps in the middle of a
// call or a write, and tears everything down itself: only the log still needs writing.
extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void* reserved) {
    if (reason != DLL_PROCESS_DETACH) return TRUE;
    if (reserved == nullptr) {
        CTracer::Shutdown();
    } else {
        CTracer::WriteAtExit();
    }
    return TRUE;
}
