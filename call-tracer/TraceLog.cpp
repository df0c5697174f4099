#include "TraceLog.h"

#include "AtDeath.h"
#include "TraceFormat.h"
#include "device/QuotedText.h"

CTraceLog::CTraceLog(const std::wstring& folder, bool mailslot, bool writeThrough)
    : m_writeThrough(writeThrough), m_fileLock(::CreateMutexW(nullptr, FALSE, nullptr)) {
    Open(folder);
    if (!m_text || !m_json) {
        // A program's own folder is often not writable for its users: the logs go to the temporary folder.
        wchar_t temp[MAX_PATH + 1] = L"";
        const DWORD length = ::GetTempPathW(MAX_PATH + 1, temp);
        m_folder = std::wstring(temp, length) + L"BrivantCallTrace";
        Open(m_folder);
    }
    if (mailslot) m_mailslot = std::make_unique<CMailslotWriter>();
}

void CTraceLog::Open(const std::wstring& folder) {
    m_folder = folder;
    ::CreateDirectoryW(folder.c_str(), nullptr);
    m_text.Open(folder + L"\\" + kTextName);
    m_json.Open(folder + L"\\" + kJsonName);
}

// The caller's FreeLibrary runs this under the loader lock: the threads are ended the way that
// allows (CLibraryThread), and the rest is written here.
CTraceLog::~CTraceLog() {
    m_mailslot.reset();
    m_writer.Stop();
    WriteQueued();
}

void CTraceLog::Write(const TraceEntry& entry) {
    Queue(CTraceFormat::Text(entry), CTraceFormat::Json(entry));
    if (m_mailslot) m_mailslot->Post(CTraceFormat::Line(entry));
    if (m_writeThrough) {
        WriteQueued();
        return;
    }
    ::AcquireSRWLockExclusive(&m_queueLock);
    const bool start = !m_writerStarted;
    m_writerStarted = true;
    ::ReleaseSRWLockExclusive(&m_queueLock);
    if (start && !m_writer.Start([](void* self) { static_cast<CTraceLog*>(self)->RunWriter(); }, this)) {
        // Without a thread every entry is written at once, as with write-through.
        m_writeThrough = true;
        WriteQueued();
    }
}

// Written at once, by the caller's thread, before any writer thread exists: the logs say that
// the tracer started however soon the process ends, and the first write to each file (under
// Wine it fetches the file's descriptor from the wineserver) is never left half-done by a
// writer that the process exit ended.
void CTraceLog::Note(const std::string& text) {
    SYSTEMTIME now{};
    ::GetLocalTime(&now);
    char date[16], time[16];
    std::snprintf(date, sizeof date, "%04u-%02u-%02u", now.wYear, now.wMonth, now.wDay);
    std::snprintf(time, sizeof time, "%02u:%02u:%02u.%03u", now.wHour, now.wMinute, now.wSecond, now.wMilliseconds);
    std::string json = "{\"time\":\"" + std::string(date) + "T" + time + "\",\"tracer\":";
    AppendQuoted(json, text, "\\u%04X");
    Queue(std::string(date) + " " + time + "  tracer: " + text + "\n", json + "}\n");
    WriteQueued();
}

bool CTraceLog::Queue(const std::string& text, const std::string& json, bool atDeath) {
    if (!atDeath) {
        ::AcquireSRWLockExclusive(&m_queueLock);
    } else if (!AcquireAtDeath(m_queueLock)) {
        return false;
    }
    m_queuedText += text;
    m_queuedJson += json;
    ::ReleaseSRWLockExclusive(&m_queueLock);
    return true;
}

// The queue goes straight into the files' own buffers, never into a local: a writer ended in
// the middle leaves it where the exit path finds it.
void CTraceLog::WriteQueued(bool atDeath) {
    const DWORD locked = ::WaitForSingleObject(m_fileLock.get(), atDeath ? 1000 : INFINITE);
    if (locked != WAIT_OBJECT_0 && locked != WAIT_ABANDONED) return;
    // Left by a writer that the system ended during its write (process exit), or by this very
    // thread, when it crashed there.
    m_text.FinishAfterDeath();
    m_json.FinishAfterDeath();
    if (atDeath ? AcquireAtDeath(m_queueLock) : (::AcquireSRWLockExclusive(&m_queueLock), true)) {
        m_text.Next().swap(m_queuedText);
        m_json.Next().swap(m_queuedJson);
        ::ReleaseSRWLockExclusive(&m_queueLock);
        m_text.WriteNext();
        m_json.WriteNext();
    }
    ::ReleaseMutex(m_fileLock.get());
}

void CTraceLog::WriteAtDeath(const std::vector<TraceEntry>& notReturned) {
    for (const TraceEntry& entry : notReturned) {
        if (!Queue(CTraceFormat::Text(entry), CTraceFormat::Json(entry), true)) break;
    }
    WriteQueued(true);
}

void CTraceLog::RunWriter() {
    for (;;) {
        const bool stop = ::WaitForSingleObject(m_writer.StopRequested(), kWriteMilliseconds) == WAIT_OBJECT_0;
        WriteQueued();
        if (stop) return;
    }
}
