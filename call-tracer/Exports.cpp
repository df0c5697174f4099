// All 53 exports, from the one list of the library's functions. Each is a stub that jumps on
// with the caller's stack and registers untouched: for the 31 whose arguments are known, to
// CTracedExport, which has the function's own signature; for the 22 others, to the real
// export after logging the call by name (see ForwardingStubs.cpp).
#include "ExportStubs.h"
#include "TracedExport.h"
#include "device/DeviceFunctionTable.h"

extern "C" {
#define TRACER_TRACED_TARGET(index, name, ...) reinterpret_cast<CRealLibrary::RawFunction>(&CTracedExport<device::function::name>::Call),
#define TRACER_NO_TARGET(index, name) nullptr,
CRealLibrary::RawFunction g_tracedTargets[kDeviceExportCount] = {
    BRIVANT_DEVICE_FUNCTIONS(TRACER_TRACED_TARGET, TRACER_NO_TARGET)};
#undef TRACER_TRACED_TARGET
#undef TRACER_NO_TARGET
}

#define TRACER_TRACED_EXPORT(index, name, ...) TRACED_STUB(name, index)
#define TRACER_FORWARDED_EXPORT(index, name) FORWARDING_STUB(name, index)
BRIVANT_DEVICE_FUNCTIONS(TRACER_TRACED_EXPORT, TRACER_FORWARDED_EXPORT)
