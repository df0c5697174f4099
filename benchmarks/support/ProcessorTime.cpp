/*
 * Adds up the kernel and user time Windows has counted for a process or thread, converted to
 * seconds.
 */
#include "ProcessorTime.h"

namespace {

// FILETIME counts units of 100 ns in two halves: high 0, low 10,000,000 gives 1 s.
double Seconds(const FILETIME& time) {
    return static_cast<double>((static_cast<unsigned long long>(time.dwHighDateTime) << 32) | time.dwLowDateTime) / 1e7;
}

}  // namespace

double ProcessSeconds(HANDLE process) {
    FILETIME created, exited, kernel, user;
    if (!::GetProcessTimes(process, &created, &exited, &kernel, &user)) return 0;
    return Seconds(kernel) + Seconds(user);
}

double ThreadSeconds(HANDLE thread) {
    FILETIME created, exited, kernel, user;
    if (!::GetThreadTimes(thread, &created, &exited, &kernel, &user)) return 0;
    return Seconds(kernel) + Seconds(user);
}
