#pragma once
#include <windows.h>

#include <deque>
#include <mutex>
#include <string>

#include "framework/UniqueHandle.h"

// Copies trace lines into the sequence mailslot without making the caller wait: a mailslot
// whose reader is away blocks its writers, so the lines go through a thread of their own and
// a bounded queue that drops the oldest when full.
class CMailslotWriter {
public:
    static constexpr std::size_t kCapacity = 256;

    CMailslotWriter();
    void Post(std::string message);

private:
    void Run();

    std::mutex m_mutex;
    std::deque<std::string> m_queue;
    bool m_threadRunning = false;
    fw::CHandle m_wake;
};
