#pragma once
#include <windows.h>

namespace fw {

// Elapsed time on the performance counter, in microseconds: what a call or a run took.
class CStopwatch {
public:
    CStopwatch() noexcept : m_start(Now()) {}

    void Restart() noexcept { m_start = Now(); }
    double ElapsedMicroseconds() const noexcept { return Microseconds(Now() - m_start); }

    static long long Now() noexcept {
        LARGE_INTEGER now;
        ::QueryPerformanceCounter(&now);
        return now.QuadPart;
    }
    static double Microseconds(long long ticks) noexcept {
        // The counter's rate is fixed at boot: read once.
        static const double frequency = [] {
            LARGE_INTEGER f;
            ::QueryPerformanceFrequency(&f);
            return static_cast<double>(f.QuadPart);
        }();
        return static_cast<double>(ticks) * 1e6 / frequency;
    }

private:
    long long m_start;
};

}  // namespace fw
