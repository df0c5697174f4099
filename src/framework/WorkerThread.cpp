/*
 * Runs one function at a time on a thread of its own.
 */
#include "framework/WorkerThread.h"

#include <process.h>

namespace fw {

bool CWorkerThread::Start(std::function<void()> work) {
    // The previous work must have returned before m_work is replaced, because its thread is still
    // executing that object. Called from the worker itself, this would wait forever.
    Join();
    m_work = std::move(work);
    const auto handle = _beginthreadex(nullptr, 0, &CWorkerThread::ThreadMain, this, 0, nullptr);
    // _beginthreadex returns 0 on failure, which leaves m_thread empty.
    m_thread.reset(reinterpret_cast<HANDLE>(handle));
    return static_cast<bool>(m_thread);
}

void CWorkerThread::Join() {
    if (!m_thread) return;
    ::WaitForSingleObject(m_thread.get(), INFINITE);
    m_thread.reset();
}

unsigned __stdcall CWorkerThread::ThreadMain(void* self) {
    try {
        static_cast<CWorkerThread*>(self)->m_work();
    } catch (...) {
        // A worker has nobody to report to: it just ends.
    }
    return 0;
}

}  // namespace fw
