#pragma once
#include <windows.h>

#include <cstddef>
#include <deque>
#include <mutex>
#include <string>

// Lines from a worker to a window: the worker pushes, the window takes them all on one wake message.
class CLineQueue {
public:
    // Keeps at most `capacity` lines: older ones are dropped, as the list would drop them anyway.
    explicit CLineQueue(std::size_t capacity) noexcept : m_capacity(capacity) {}
    CLineQueue(const CLineQueue&) = delete;
    CLineQueue& operator=(const CLineQueue&) = delete;

    // Where the wake message goes; set before any worker pushes.
    void SetTarget(HWND target, UINT wakeMessage) noexcept;

    void Push(std::wstring line);                  // worker thread
    std::deque<std::wstring> TakeAll();            // receiving thread, on the wake message
    std::size_t Size();

private:
    const std::size_t m_capacity;
    HWND m_target = nullptr;
    UINT m_wakeMessage = 0;
    std::mutex m_mutex;
    std::deque<std::wstring> m_lines;
    bool m_wakePending = false;
};
