#include "OutstandingCalls.h"

#include "AtDeath.h"

COutstandingCalls::Token COutstandingCalls::Add(TraceEntry&& entry) {
    ::AcquireSRWLockExclusive(&m_lock);
    if (m_spare.empty()) {
        m_out.push_back(std::move(entry));
    } else {
        m_out.splice(m_out.end(), m_spare, m_spare.begin());
        m_out.back() = std::move(entry);
    }
    const Token call = std::prev(m_out.end());
    ::ReleaseSRWLockExclusive(&m_lock);
    return call;
}

TraceEntry COutstandingCalls::Take(Token call) {
    ::AcquireSRWLockExclusive(&m_lock);
    TraceEntry entry = std::move(*call);
    m_spare.splice(m_spare.begin(), m_out, call);
    ::ReleaseSRWLockExclusive(&m_lock);
    // Logged as not returned already if the process was given up for dead and lived on.
    entry.returned = true;
    return entry;
}

// Copies, so that a call that returns after all still finds its entry.
std::vector<TraceEntry> COutstandingCalls::TakeAll() {
    std::vector<TraceEntry> calls;
    if (!AcquireAtDeath(m_lock)) return calls;
    for (TraceEntry& entry : m_out) {
        if (!entry.returned) continue;   // logged by an earlier death already
        entry.returned = false;
        calls.push_back(entry);
    }
    ::ReleaseSRWLockExclusive(&m_lock);
    return calls;
}
