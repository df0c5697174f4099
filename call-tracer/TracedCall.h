#pragma once
#include <windows.h>

#include "RecordDecoder.h"
#include "TraceEntry.h"
#include "Tracer.h"
#include "framework/Stopwatch.h"

// One call of a function whose arguments the tracer knows: the arguments are decoded before
// the call, the call goes to the real library as it came, and what the library wrote back is
// decoded after it. The caller's last-error value passes through both ways untouched.
class CTracedCall {
public:
    explicit CTracedCall(const char* function);

    CRecordDecoder& Decoder() { return m_decoder; }
    void Argument(TraceNode node) { m_entry.arguments.push_back(std::move(node)); }
    void WrittenBack(TraceNode node) {
        if (m_entry.forwarded) m_entry.writtenBack.push_back(std::move(node));
    }

    template <auto Entry, class... Args>
    int Forward(Args... args) {
        CTracer& tracer = CTracer::Instance();
        CRealLibrary& library = tracer.Library();
        const auto function = library.Table().*Entry;
        if (function == nullptr) {
            m_entry.failure = library.Unavailable(m_entry.function);
            m_entry.result = library.UnavailableResult();
            return m_entry.result;
        }
        // Out until it returns: logged as not returned if the process dies meanwhile.
        m_entry.forwarded = true;
        const auto out = tracer.CallsOut().Add(std::move(m_entry));
        const fw::CStopwatch watch;
        ::SetLastError(m_callerError);
        const int result = function(args...);
        m_callerError = ::GetLastError();
        const double microseconds = watch.ElapsedMicroseconds();
        m_entry = tracer.CallsOut().Take(out);
        m_entry.result = result;
        m_decoder.ForgetMemory();
        m_entry.microseconds = microseconds;
        return m_entry.result;
    }

    // Writes the entry and hands back the result.
    int Finish();

private:
    DWORD m_callerError;
    TraceEntry m_entry;
    CRecordDecoder m_decoder;
};
