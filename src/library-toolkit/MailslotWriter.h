#pragma once
#include <windows.h>

#include <deque>
#include <mutex>
#include <string>

#include "library-toolkit/LibraryThread.h"
#include "framework/UniqueHandle.h"

// Hands messages to the sequence mailslot without ever making the caller wait: a mailslot whose
// reader falls behind blocks its writers, so the messages go to a thread of the writer's own,
// through a bounded queue that drops the oldest when full. The thread starts with the first
// message and lives until Stop, at the library's unload.
class CMailslotWriter {
public:
    static constexpr std::size_t kCapacity = 1024;

    CMailslotWriter();
    ~CMailslotWriter();
    CMailslotWriter(const CMailslotWriter&) = delete;
    CMailslotWriter& operator=(const CMailslotWriter&) = delete;

    void Post(std::string message);
    // At an unload by FreeLibrary: ends the thread; a message still queued is dropped.
    void Stop();

private:
    void Run();
    void Write(const std::string& message);

    std::mutex m_mutex;
    std::deque<std::string> m_queue;
    bool m_stopped = false;
    fw::CHandle m_wake;
    fw::CHandle m_written;   // the event of the write under way
    CLibraryThread m_thread;
};
