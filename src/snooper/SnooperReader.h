#pragma once
#include <windows.h>

#include <atomic>
#include <string>
#include <string_view>
#include <vector>

#include "framework/UniqueHandle.h"
#include "framework/WorkerThread.h"

class CLineQueue;

// The list line of one mailslot message.
std::wstring MessageToLine(std::string_view message);

// Reads every message of a mailslot on a thread of its own and pushes each as a line.
class CSnooperReader {
public:
    CSnooperReader(HANDLE slot, CLineQueue& lines) noexcept : m_hSlot(slot), m_lines(lines) {}
    CSnooperReader(const CSnooperReader&) = delete;
    CSnooperReader& operator=(const CSnooperReader&) = delete;
    ~CSnooperReader() { Stop(); }

    // False when no thread could be started.
    bool Start();
    // Returns once the thread has ended; safe to call more than once.
    void Stop();

private:
    void SnooperReader();
    void ReadNextMessage();

    HANDLE m_hSlot;
    CLineQueue& m_lines;
    std::atomic<bool> m_bStop{false};
    fw::CHandle m_stopEvent;
    std::vector<char> m_buffer;
    fw::CWorkerThread m_thread;
};
