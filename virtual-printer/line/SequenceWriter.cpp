#include "line/SequenceWriter.h"

#include "framework/UniqueHandle.h"

namespace {
constexpr wchar_t kMailslotName[] = L"\\\\.\\mailslot\\BrSL_MailSlot";
// How long the thread waits for more messages before it ends and lets the library go.
constexpr DWORD kIdleMilliseconds = 500;
}  // namespace

CSequenceWriter& CSequenceWriter::Instance() {
    // Never destroyed: at unload a writer thread still blocked on the mailslot may hold
    // the lock, and the process exit reclaims the memory anyway.
    static CSequenceWriter* const instance = new CSequenceWriter();
    return *instance;
}

CSequenceWriter::CSequenceWriter() : m_wake(::CreateEventW(nullptr, FALSE, FALSE, nullptr)) {}

void CSequenceWriter::Post(std::string message) {
    std::lock_guard lock(m_mutex);
    if (m_queue.size() >= kCapacity) m_queue.pop_front();
    m_queue.push_back(std::move(message));
    if (m_threadRunning) {
        ::SetEvent(m_wake);
        return;
    }
    // The thread holds its own reference to the library and drops it as it ends
    // (FreeLibraryAndExitThread). So a FreeLibrary by the program never has to wait for it
    // under the loader lock, and the code it runs stays mapped until it has left.
    HMODULE self = nullptr;
    if (!::GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, reinterpret_cast<LPCWSTR>(&ThreadMain), &self)) {
        return;
    }
    HANDLE thread = ::CreateThread(nullptr, 0, &ThreadMain, this, 0, nullptr);
    if (thread == nullptr) {
        ::FreeLibrary(self);
        return;
    }
    ::CloseHandle(thread);
    m_threadRunning = true;
}

DWORD WINAPI CSequenceWriter::ThreadMain(void* self) {
    static_cast<CSequenceWriter*>(self)->Run();
    HMODULE module = nullptr;
    ::GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                         reinterpret_cast<LPCWSTR>(&ThreadMain), &module);
    ::FreeLibraryAndExitThread(module, 0);
}

void CSequenceWriter::Run() {
    for (;;) {
        std::string message;
        {
            std::lock_guard lock(m_mutex);
            if (!m_queue.empty()) {
                message = std::move(m_queue.front());
                m_queue.pop_front();
            }
        }
        if (!message.empty()) {
            Write(message);
            continue;
        }
        if (::WaitForSingleObject(m_wake, kIdleMilliseconds) == WAIT_OBJECT_0) continue;
        std::lock_guard lock(m_mutex);
        if (m_queue.empty()) {
            m_threadRunning = false;
            return;
        }
    }
}

// Opened for each message and closed at once: a held handle would keep the program's
// mailslot alive after the program closed it, so it could not create it again.
void CSequenceWriter::Write(const std::string& message) {
    fw::CHandle slot(::CreateFileW(kMailslotName, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                   OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!slot) return;   // nobody listens: the message is dropped
    DWORD written = 0;
    ::WriteFile(slot.get(), message.data(), static_cast<DWORD>(message.size()), &written, nullptr);
}
