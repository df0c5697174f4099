#include "library-toolkit/MailslotWriter.h"

#include "device/SequenceMailslot.h"

CMailslotWriter::CMailslotWriter()
    : m_wake(::CreateEventW(nullptr, FALSE, FALSE, nullptr)), m_written(::CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}

CMailslotWriter::~CMailslotWriter() { Stop(); }

void CMailslotWriter::Post(std::string message) {
    std::lock_guard lock(m_mutex);
    if (m_stopped) return;
    if (m_queue.size() >= kCapacity) m_queue.pop_front();
    m_queue.push_back(std::move(message));
    if (!m_thread.Started()) m_thread.Start([](void* self) { static_cast<CMailslotWriter*>(self)->Run(); }, this);
    ::SetEvent(m_wake.get());
}

void CMailslotWriter::Stop() {
    {
        std::lock_guard lock(m_mutex);
        m_stopped = true;
    }
    m_thread.Stop();
}

void CMailslotWriter::Run() {
    const HANDLE events[] = {m_thread.StopRequested(), m_wake.get()};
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
        } else if (::WaitForMultipleObjects(2, events, FALSE, INFINITE) != WAIT_OBJECT_0 + 1) {
            return;
        }
        if (::WaitForSingleObject(m_thread.StopRequested(), 0) == WAIT_OBJECT_0) return;
    }
}

// Opened for each message and closed at once: a held handle would keep the program's mailslot
// alive after the program closed it, so it could not create it again. Overlapped, so that a
// write into a full mailslot (Wine blocks it) still gives way when the library is unloaded.
void CMailslotWriter::Write(const std::string& message) {
    const fw::CHandle slot(::CreateFileW(kMailslotName, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                         OPEN_EXISTING, FILE_FLAG_OVERLAPPED, nullptr));
    if (!slot) return;   // nobody listens: the message is dropped
    OVERLAPPED overlapped{};
    overlapped.hEvent = m_written.get();
    ::ResetEvent(m_written.get());
    DWORD written = 0;
    if (::WriteFile(slot.get(), message.data(), static_cast<DWORD>(message.size()), &written, &overlapped)) return;
    if (::GetLastError() != ERROR_IO_PENDING) return;
    const HANDLE events[] = {m_written.get(), m_thread.StopRequested()};
    if (::WaitForMultipleObjects(2, events, FALSE, INFINITE) != WAIT_OBJECT_0) ::CancelIoEx(slot.get(), &overlapped);
    ::GetOverlappedResult(slot.get(), &overlapped, &written, TRUE);
}
