#include <windows.h>

#include "line/PrinterLink.h"
#include "library-toolkit/MailslotWriter.h"

// At an unload by FreeLibrary the sequence writer's thread ends with the library, so that the
// library is really gone when FreeLibrary returns. At process exit the system has ended it.
extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void* reserved) {
    if (reason == DLL_PROCESS_DETACH && reserved == nullptr) CPrinterLink::SequenceWriter().Stop();
    return TRUE;
}
