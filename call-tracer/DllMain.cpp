#include <windows.h>

#include "Tracer.h"

// An unload by FreeLibrary lets the real library go with the tracer; at process exit
// (`reserved` set) the system tears everything down itself, and only the queued log
// entries still need writing.
extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void* reserved) {
    if (reason != DLL_PROCESS_DETACH) return TRUE;
    if (reserved == nullptr) {
        CTracer::Shutdown();
    } else {
        CTracer::FlushAtExit();
    }
    return TRUE;
}
