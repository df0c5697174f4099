#pragma once
#include <windows.h>

#include <memory>

#include "RealLibrary.h"
#include "TraceLog.h"

// Everything the tracer holds for the whole time it is loaded. Made at the first call, not at
// load time: loading another library from DllMain is not allowed.
class CTracer {
public:
    static CTracer& Instance();
    // At an unload by FreeLibrary: frees the real library and closes the logs. Not at process
    // exit, where the system tears everything down itself.
    static void Shutdown();
    // At process exit: writes the log entries still queued; nothing else.
    static void FlushAtExit();

    CRealLibrary& Library() { return *m_library; }
    CTraceLog& Log() { return *m_log; }

private:
    CTracer();
    static BOOL CALLBACK Create(INIT_ONCE*, void*, void**);

    std::unique_ptr<CTraceLog> m_log;
    std::unique_ptr<CRealLibrary> m_library;
};
