#include "snooper/SnooperReader.h"

#include <algorithm>

#include "device/Cp1250.h"
#include "snooper/LineQueue.h"

namespace {
// How long a read waits for a message before the reader looks at its stop flag again: a
// message wakes the read at once, so this only bounds how long a close waits for the reader.
constexpr DWORD kReadWaitMs = 50;
// After a read failed for another reason, so that a lasting failure does not spin.
constexpr DWORD kRetryPauseMs = 20;
// Large enough for every message Wine accepts (it refuses writes above about 208 KiB), since
// Wine's read into a smaller buffer keeps only the first bytes. Windows refuses such a read
// and leaves the message, and the buffer then grows to the size the mailslot reports.
constexpr std::size_t kMinReadBuffer = 256 * 1024;
// Messages this short are line breaks: they show as blanks.
constexpr std::size_t kShortMessage = 3;
}  // namespace

std::wstring MessageToLine(std::string_view message) {
    std::string bytes(message);
    if (bytes.size() < kShortMessage) {
        for (char& c : bytes)
            if (c == '\r' || c == '\n') c = ' ';
    }
    // The list shows a line up to its first zero byte.
    bytes.resize(std::min(bytes.size(), bytes.find('\0')));
    return FromCp1250(bytes);
}

bool CSnooperReader::Start() {
    m_stopEvent.reset(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
    if (!m_stopEvent) return false;
    m_bStop = false;
    // The read waits in the system for the next message, so an idle reader costs nothing,
    // and returns at the latest after kReadWaitMs, so a stop request is seen in time.
    // Without the time-out a read would wait for the next message, and so would a close.
    if (!::SetMailslotInfo(m_hSlot, kReadWaitMs)) return false;
    if (m_thread.Start([this] { SnooperReader(); })) return true;
    ::SetMailslotInfo(m_hSlot, MAILSLOT_WAIT_FOREVER);
    return false;
}

void CSnooperReader::Stop() {
    if (!m_thread.IsRunning()) return;
    m_bStop = true;
    ::SetEvent(m_stopEvent.get());
    m_thread.Join();
    ::SetMailslotInfo(m_hSlot, MAILSLOT_WAIT_FOREVER);
}

void CSnooperReader::SnooperReader() {
    m_buffer.resize(kMinReadBuffer);
    while (!m_bStop) ReadNextMessage();
}

// Reads one message whole when one comes within the read time-out.
void CSnooperReader::ReadNextMessage() {
    DWORD read = 0;
    if (::ReadFile(m_hSlot, m_buffer.data(), static_cast<DWORD>(m_buffer.size()), &read, nullptr)) {
        m_lines.Push(MessageToLine({m_buffer.data(), read}));
        return;
    }
    switch (::GetLastError()) {
    case ERROR_SEM_TIMEOUT:
        return;
    case ERROR_INSUFFICIENT_BUFFER: {
        // The message is longer than the buffer and still waits: read it again with room for it.
        DWORD size = 0;
        if (::GetMailslotInfo(m_hSlot, nullptr, &size, nullptr, nullptr) && size != MAILSLOT_NO_MESSAGE &&
            size > m_buffer.size())
            m_buffer.resize(size);
        return;
    }
    case ERROR_BROKEN_PIPE:
        // How Wine ends the read of an empty message, which it takes from the mailslot all the same.
        if (read == 0) {
            m_lines.Push(std::wstring());
            return;
        }
        break;
    default:
        break;
    }
    ::WaitForSingleObject(m_stopEvent.get(), kRetryPauseMs);
}
