#pragma once
#include <windows.h>

#include "framework/UniqueHandle.h"

// A thread of a DLL that runs from its start until the DLL is unloaded. It holds no reference
// to the DLL, so the caller's FreeLibrary really unloads it; Stop ends it from DllMain, and it
// is gone when Stop returns.
class CLibraryThread {
public:
    CLibraryThread();
    ~CLibraryThread();
    CLibraryThread(const CLibraryThread&) = delete;
    CLibraryThread& operator=(const CLibraryThread&) = delete;

    // Runs `run(context)` on the thread, and returns once it runs (never from DllMain, then).
    // `run` must return soon after StopRequested() is set.
    bool Start(void (*run)(void* context), void* context);
    bool Started() const { return static_cast<bool>(m_thread); }
    // Set when the thread is to end; `run` waits on it between its work.
    HANDLE StopRequested() const { return m_stop.get(); }
    // At an unload by FreeLibrary (loader lock held): returns once the thread has ended. Also
    // harmless when the thread has already ended.
    void Stop();

private:
    static DWORD WINAPI Main(void* self);

    void (*m_run)(void*) = nullptr;
    void* m_context = nullptr;
    fw::CHandle m_stop;
    fw::CHandle m_running;
    fw::CHandle m_left;    // set by the thread as it parks, its work done
    fw::CHandle m_never;   // what the parked thread waits on
    fw::CHandle m_thread;
};
