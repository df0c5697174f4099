#include <windows.h>

#include "Tracer.h"

// An unload by FreeLibrary lets the real library go with the tracer; at process exit
// (`reserved` set) the system tears everything down itself.
extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void* reserved) {
    if (reason == DLL_PROCESS_DETACH && reserved == nullptr) CTracer::Shutdown();
    return TRUE;
}
