#pragma once
#include <windows.h>

#include <memory>

#include "OutstandingCalls.h"
#include "RealLibrary.h"
#include "TraceLog.h"

// Everything the tracer holds for the whole time it is loaded. Made at the first call, not at
// load time: loading another library from DllMain is not allowed.
class CTracer {
public:
    static CTracer& Instance();
    // At an unload by FreeLibrary: unloads the real library, then ends the tracer's threads
    // and writes the rest of the logs. Not at process exit, where the system tears everything
    // down itself.
    static void Shutdown();
    // At process exit: logs the calls still out and writes what is queued; nothing else.
    static void WriteAtExit();

    CRealLibrary& Library() { return *m_library; }
    CTraceLog& Log() { return *m_log; }
    COutstandingCalls& CallsOut() { return m_callsOut; }

private:
    CTracer();
    ~CTracer();
    static BOOL CALLBACK Create(INIT_ONCE*, void*, void**);
    static LONG WINAPI OnUnhandledException(EXCEPTION_POINTERS* exception);

    COutstandingCalls m_callsOut;
    std::unique_ptr<CTraceLog> m_log;
    std::unique_ptr<CRealLibrary> m_library;
    LPTOP_LEVEL_EXCEPTION_FILTER m_previousFilter = nullptr;
};
