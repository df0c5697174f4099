#pragma once
#include <windows.h>

#include <list>
#include <vector>

#include "TraceEntry.h"

// The calls that are in the real library right now, each with its entry as decoded before it
// was forwarded: when the process dies, these are the calls that never returned.
class COutstandingCalls {
public:
    using Token = std::list<TraceEntry>::iterator;

    Token Add(TraceEntry&& entry);
    TraceEntry Take(Token call);
    // When the process dies: every call still out and not yet reported, marked as not returned.
    // Empty when the lock stayed held by a thread the system has ended.
    std::vector<TraceEntry> TakeAll();

private:
    SRWLOCK m_lock = SRWLOCK_INIT;
    std::list<TraceEntry> m_out;
    std::list<TraceEntry> m_spare;   // nodes of returned calls, so that a call allocates nothing here
};
