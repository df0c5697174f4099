/*
 * Saves the caller's last error before anything else can change it, and restores it after the log
 * write.
 */
#include "TracedCall.h"

CTracedCall::CTracedCall(const char* function) : m_callerError(::GetLastError()) {
    ::GetLocalTime(&m_entry.time);
    m_entry.thread = ::GetCurrentThreadId();
    m_entry.function = function;
}

int CTracedCall::Finish() {
    CTracer::Instance().Log().Write(m_entry);
    ::SetLastError(m_callerError);
    return m_entry.result;
}
