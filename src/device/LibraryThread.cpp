#include "device/LibraryThread.h"

CLibraryThread::CLibraryThread()
    : m_stop(::CreateEventW(nullptr, TRUE, FALSE, nullptr)),
      m_running(::CreateEventW(nullptr, TRUE, FALSE, nullptr)),
      m_left(::CreateEventW(nullptr, TRUE, FALSE, nullptr)),
      m_never(::CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}

CLibraryThread::~CLibraryThread() { Stop(); }

bool CLibraryThread::Start(void (*run)(void*), void* context) {
    if (m_thread || !m_stop || !m_running || !m_left || !m_never) return false;
    m_run = run;
    m_context = context;
    m_thread.reset(::CreateThread(nullptr, 0, &Main, this, 0, nullptr));
    if (!m_thread) return false;
    // A new thread passes the loader lock before it runs: one still on its way when the DLL is
    // unloaded could be neither waited for nor kept out of the unmapped code.
    ::WaitForSingleObject(m_running.get(), INFINITE);
    return true;
}

DWORD WINAPI CLibraryThread::Main(void* parameter) {
    auto* self = static_cast<CLibraryThread*>(parameter);
    ::SetEvent(self->m_running.get());
    self->m_run(self->m_context);
    // Parks: says it has left and waits in one system call, alertable, for the ExitThread
    // that Stop queued. It never returns into the DLL, which may be unmapped by then.
    ::SignalObjectAndWait(self->m_left.get(), self->m_never.get(), INFINITE, TRUE);
    return 0;
}

// Waiting for the thread's end here would deadlock: a thread ends under the loader lock, which
// the unload holds. So the thread parks in the system instead, and ExitThread reaches it as an
// APC, straight from the system's code: it ends once the unload has released the loader lock.
void CLibraryThread::Stop() {
    if (!m_thread) return;
    ::SetEvent(m_stop.get());
    const auto exitThread = reinterpret_cast<PAPCFUNC>(reinterpret_cast<void (*)()>(&::ExitThread));
    ::QueueUserAPC(exitThread, m_thread.get(), 0);
    // At process exit the system has ended the thread already; its handle says so.
    const HANDLE either[] = {m_left.get(), m_thread.get()};
    ::WaitForMultipleObjects(2, either, FALSE, INFINITE);
    m_thread.reset();
}
