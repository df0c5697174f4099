#pragma once
#include <windows.h>

// Lets something happen at most once a step: at once when a step has passed since it last did,
// otherwise once the rest of the step is over, through a timer of the window. What it paces
// calls Done when it happens, from the timer too.
class CPacer {
public:
    CPacer(UINT_PTR timer, DWORD stepMs) : m_timer(timer), m_stepMs(stepMs) {}

    UINT_PTR Timer() const { return m_timer; }
    // True when it may happen now; otherwise the window's timer is set for the rest of the step (once).
    bool Ready(HWND window);
    // It has happened: a pending timer is dropped, and a new step begins.
    void Done(HWND window);

private:
    UINT_PTR m_timer;
    DWORD m_stepMs;
    DWORD m_last = 0;
    bool m_pending = false;
};
