#include "snooper/LineQueue.h"

#include <utility>

void CLineQueue::SetTarget(HWND target, UINT wakeMessage) noexcept {
    m_target = target;
    m_wakeMessage = wakeMessage;
}

// One wake message per batch: a burst of lines costs the receiver one message, not one each.
void CLineQueue::Push(std::wstring line) {
    bool wake = false;
    {
        std::lock_guard lock(m_mutex);
        m_lines.push_back(std::move(line));
        if (m_lines.size() > m_capacity) m_lines.pop_front();
        wake = !std::exchange(m_wakePending, true);
    }
    if (!wake) return;
    // A full message queue refuses the post: the next push tries again.
    if (!::PostMessageW(m_target, m_wakeMessage, 0, 0)) {
        std::lock_guard lock(m_mutex);
        m_wakePending = false;
    }
}

std::deque<std::wstring> CLineQueue::TakeAll() {
    std::lock_guard lock(m_mutex);
    m_wakePending = false;
    return std::exchange(m_lines, {});
}

std::size_t CLineQueue::Size() {
    std::lock_guard lock(m_mutex);
    return m_lines.size();
}
