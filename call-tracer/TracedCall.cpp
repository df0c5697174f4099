#include "TracedCall.h"

CTracedCall::CTracedCall(const char* function) : m_callerError(::GetLastError()) {
    ::GetLocalTime(&m_entry.time);
    m_entry.thread = ::GetCurrentThreadId();
    m_entry.function = function;
}

double CTracedCall::Microseconds(long long ticks) {
    static const double frequency = [] {
        LARGE_INTEGER f;
        ::QueryPerformanceFrequency(&f);
        return static_cast<double>(f.QuadPart);
    }();
    return static_cast<double>(ticks) * 1e6 / frequency;
}

int CTracedCall::Finish() {
    CTracer::Instance().Log().Write(m_entry);
    ::SetLastError(m_callerError);
    return m_entry.result;
}
