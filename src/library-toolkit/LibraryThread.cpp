#include "library-toolkit/LibraryThread.h"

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
    // Parks: says it has left and waits in one system call, holding nothing, until Stop ends it.
    // It never returns into the DLL, which may be unmapped by then.
    ::SignalObjectAndWait(self->m_left.get(), self->m_never.get(), INFINITE, FALSE);
    return 0;
}

// Runs under the loader lock, where a thread cannot end by itself (its end takes that lock), so
// the parked thread is ended from here, and is gone before the unload goes on. An ExitThread
// queued to it instead ended it only after the unload, while the program went on to its own end:
// the 32-bit Wine in emulation now and then crashed the process when the two ends met.
void CLibraryThread::Stop() {
    if (!m_thread) return;
    ::SetEvent(m_stop.get());
    // At process exit the system has ended the thread already; its handle says so.
    const HANDLE either[] = {m_left.get(), m_thread.get()};
    if (::WaitForMultipleObjects(2, either, FALSE, INFINITE) == WAIT_OBJECT_0) {
        ::TerminateThread(m_thread.get(), 0);
        ::WaitForSingleObject(m_thread.get(), INFINITE);
    }
    m_thread.reset();
}
