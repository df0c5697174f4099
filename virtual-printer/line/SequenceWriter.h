#pragma once
#include <windows.h>

#include <deque>
#include <mutex>
#include <string>

// Hands each sequence to the mailslot without ever making the caller wait: the messages go
// to a thread of their own through a bounded queue that drops the oldest when full.
class CSequenceWriter {
public:
    static constexpr std::size_t kCapacity = 1024;

    static CSequenceWriter& Instance();
    void Post(std::string message);

private:
    CSequenceWriter();
    static DWORD WINAPI ThreadMain(void* self);
    void Run();
    void Write(const std::string& message);

    std::mutex m_mutex;
    std::deque<std::string> m_queue;
    bool m_threadRunning = false;
    HANDLE m_wake = nullptr;     // lives as long as the process: the thread may still wait on it
};
