#include "MailslotWriter.h"

#include "LibraryThread.h"

namespace {
constexpr wchar_t kMailslotName[] = L"\\\\.\\mailslot\\BrSL_MailSlot";
// How long the thread waits for more lines before it ends and lets the tracer go.
constexpr DWORD kIdleMilliseconds = 500;
}  // namespace

CMailslotWriter::CMailslotWriter() : m_wake(::CreateEventW(nullptr, FALSE, FALSE, nullptr)) {}

void CMailslotWriter::Post(std::string message) {
    std::lock_guard lock(m_mutex);
    if (m_queue.size() >= kCapacity) m_queue.pop_front();
    m_queue.push_back(std::move(message));
    if (m_threadRunning) {
        ::SetEvent(m_wake.get());
        return;
    }
    m_threadRunning = StartLibraryThread([](void* self) { static_cast<CMailslotWriter*>(self)->Run(); }, this);
}

void CMailslotWriter::Run() {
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
            // Opened per line: a held handle would keep the program's mailslot alive after it closed it.
            const fw::CHandle slot(::CreateFileW(kMailslotName, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                                 nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
            DWORD written = 0;
            if (slot) ::WriteFile(slot.get(), message.data(), static_cast<DWORD>(message.size()), &written, nullptr);
            continue;
        }
        if (::WaitForSingleObject(m_wake.get(), kIdleMilliseconds) == WAIT_OBJECT_0) continue;
        std::lock_guard lock(m_mutex);
        if (m_queue.empty()) {
            m_threadRunning = false;
            return;
        }
    }
}
