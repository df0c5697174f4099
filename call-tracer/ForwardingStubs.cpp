// The logging of the 22 exports whose arguments the tracer does not know. Their stubs (see
// ExportStubs.h) call it and then jump to the real export: the caller's stack, argument
// registers and return address reach the real library exactly as they left the caller.
#include <windows.h>

#include "Tracer.h"
#include "TraceEntry.h"
#include "TracerErrors.h"

extern "C" {
CRealLibrary::RawFunction g_forwardTargets[kDeviceExportCount] = {};

// Called from the stubs, with every argument register saved around it.
__attribute__((used, force_align_arg_pointer)) void __cdecl TraceUntracedCall(unsigned index) {
    const DWORD callerError = ::GetLastError();
    TraceEntry entry;
    ::GetLocalTime(&entry.time);
    entry.thread = ::GetCurrentThreadId();
    entry.function = std::string(DeviceExports()[index].name);
    entry.traced = false;
    CTracer& tracer = CTracer::Instance();
    entry.failure = tracer.Library().Unavailable(entry.function);
    entry.forwarded = entry.failure.empty();
    if (!entry.forwarded) entry.result = tracer.Library().UnavailableResult();
    tracer.Log().Write(entry);
    ::SetLastError(callerError);
}
}
