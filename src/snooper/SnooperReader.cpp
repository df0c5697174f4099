#include "snooper/SnooperReader.h"

#include "app/Cp1250.h"
#include "snooper/LineQueue.h"

namespace {
// The pause between polls of an empty mailslot: short enough for a live view, long enough
// that an idle reader costs next to nothing.
constexpr DWORD kIdlePauseMs = 5;
// Wine reports at most 64 KiB as the size of the next message, and a read into a smaller
// buffer keeps only its first bytes: a buffer this large holds whole every message Wine
// accepts (it refuses writes above about 208 KiB). Windows reports the true size.
constexpr std::size_t kMinReadBuffer = 256 * 1024;
// Messages this short are line breaks: they show as blanks.
constexpr std::size_t kShortMessage = 3;
}  // namespace

std::wstring MessageToLine(std::string_view message) {
    // The list shows a line up to its first zero byte.
    message = message.substr(0, message.find('\0'));
    std::string bytes(message);
    if (bytes.size() < kShortMessage) {
        for (char& c : bytes)
            if (c == '\r' || c == '\n') c = ' ';
    }
    return FromCp1250(bytes);
}

bool CSnooperReader::Start() {
    m_stopEvent.reset(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
    if (!m_stopEvent) return false;
    m_bStop = false;
    // A read must never wait: it runs only after a message was reported, and a time-out of 0
    // makes sure that a stop request is never stuck behind a read.
    ::SetMailslotInfo(m_hSlot, 0);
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

// Drains the mailslot, then pauses until the next poll or a stop request, whichever comes first.
void CSnooperReader::SnooperReader() {
    m_buffer.resize(kMinReadBuffer);
    while (!m_bStop) {
        if (!ReadWaitingMessage()) ::WaitForSingleObject(m_stopEvent.get(), kIdlePauseMs);
    }
}

// Reads the next message whole; false when none waits or the read failed (it then waits on).
// Only the reported size counts: Wine reports 1 as the count whatever number of messages wait.
bool CSnooperReader::ReadWaitingMessage() {
    DWORD size = 0;
    if (!::GetMailslotInfo(m_hSlot, nullptr, &size, nullptr, nullptr) || size == MAILSLOT_NO_MESSAGE) return false;
    if (m_buffer.size() < size) m_buffer.resize(size);
    DWORD read = 0;
    const BOOL ok = ::ReadFile(m_hSlot, m_buffer.data(), static_cast<DWORD>(m_buffer.size()), &read, nullptr);
    // Wine fails the read of an empty message but takes it from the mailslot all the same.
    if (!ok && size != 0) return false;
    m_lines.Push(MessageToLine({m_buffer.data(), read}));
    return true;
}
