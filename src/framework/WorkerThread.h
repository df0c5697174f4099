#pragma once
#include <functional>

#include "framework/UniqueHandle.h"

namespace fw {

// One worker thread, joined by its owner: Join() waits for the work to return.
class CWorkerThread {
public:
    CWorkerThread() = default;
    CWorkerThread(const CWorkerThread&) = delete;
    CWorkerThread& operator=(const CWorkerThread&) = delete;
    ~CWorkerThread() { Join(); }

    // Starts `work` at normal priority with the default stack; false when no thread could be made.
    bool Start(std::function<void()> work);
    void Join();
    bool IsRunning() const noexcept { return static_cast<bool>(m_thread); }

private:
    static unsigned __stdcall ThreadMain(void* self);

    std::function<void()> m_work;
    CHandle m_thread;
};

}  // namespace fw
