#pragma once
#include <windows.h>

// When the process dies, a lock may stay held by a thread that the system has ended, or by the
// thread that crashed: it is tried for a while and given up rather than waited for forever.
inline bool AcquireAtDeath(SRWLOCK& lock) {
    for (int tries = 0; tries < 200; ++tries) {
        if (::TryAcquireSRWLockExclusive(&lock)) return true;
        ::Sleep(5);
    }
    return false;
}
