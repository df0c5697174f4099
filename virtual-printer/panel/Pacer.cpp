/*
 * Paces repeated work by the tick count and a single window timer.
 */
#include "panel/Pacer.h"

bool CPacer::Ready(HWND window) {
    // Unsigned subtraction stays right when the tick count wraps past zero.
    const DWORD since = ::GetTickCount() - m_last;
    if (since >= m_stepMs) return true;
    if (!m_pending) m_pending = ::SetTimer(window, m_timer, m_stepMs - since, nullptr) != 0;
    return false;
}

void CPacer::Done(HWND window) {
    if (m_pending) ::KillTimer(window, m_timer);
    m_pending = false;
    m_last = ::GetTickCount();
}
