/*
 * Runs a function on a new thread that holds its own reference to the module containing this code.
 * StartLibraryThread takes the reference and hands over a heap-allocated ThreadStart; ThreadMain
 * frees that, then drops the reference as it exits.
 */
#include "LibraryThread.h"

#include <windows.h>

#include <memory>

#include "framework/UniqueHandle.h"

namespace {

struct ThreadStart {
    void (*run)(void*);
    void* context;
};

DWORD WINAPI ThreadMain(void* parameter) {
    {
        const std::unique_ptr<ThreadStart> start(static_cast<ThreadStart*>(parameter));
        start->run(start->context);
    }
    // FreeLibraryAndExitThread does not return, so no destructor after this point would run; hence
    // the inner block above. The lookup adds no reference, leaving just the starter's to drop.
    HMODULE self = nullptr;
    ::GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                         reinterpret_cast<LPCWSTR>(&ThreadMain), &self);
    ::FreeLibraryAndExitThread(self, 0);
}

}  // namespace

bool StartLibraryThread(void (*run)(void* context), void* context) {
    HMODULE self = nullptr;
    // Taken before the thread exists, so the module cannot be unloaded between its creation and
    // its first instruction.
    if (!::GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, reinterpret_cast<LPCWSTR>(&ThreadMain), &self))
        return false;
    auto start = std::make_unique<ThreadStart>(ThreadStart{run, context});
    const fw::CHandle thread(::CreateThread(nullptr, 0, &ThreadMain, start.get(), 0, nullptr));
    if (!thread) {
        ::FreeLibrary(self);
        return false;
    }
    start.release();   // the thread owns it now
    return true;
}
