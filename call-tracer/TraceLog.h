#pragma once
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "LogFile.h"
#include "TraceEntry.h"
#include "framework/UniqueHandle.h"
#include "library-toolkit/LibraryThread.h"
#include "library-toolkit/MailslotWriter.h"

// The two log files (readable text and JSON lines, both UTF-8) and, when switched on, the
// sequence mailslot. A file write costs more than the call being traced, so the caller only
// formats its entry and queues it; a thread of the log, from the first entry to the unload,
// writes the queue every few milliseconds. What is left is written at the unload, at process
// exit and when the process dies of an unhandled exception. With write-through on, each entry
// is written before the call returns.
class CTraceLog {
public:
    static constexpr wchar_t kTextName[] = L"CallTrace.log";
    static constexpr wchar_t kJsonName[] = L"CallTrace.jsonl";
    static constexpr DWORD kWriteMilliseconds = 20;

    CTraceLog(const std::wstring& folder, bool mailslot, bool writeThrough);
    // At an unload by FreeLibrary: ends the threads and writes what is left.
    ~CTraceLog();
    CTraceLog(const CTraceLog&) = delete;
    CTraceLog& operator=(const CTraceLog&) = delete;

    // Where the logs are: the folder asked for, or the temporary folder when that cannot be written.
    const std::wstring& Folder() const { return m_folder; }
    void Write(const TraceEntry& entry);
    // A line about the tracer itself (start, the real library it found), written at once.
    void Note(const std::string& text);
    // When the process dies: logs `notReturned` and writes everything queued, without waiting
    // for locks that a thread the system has ended (or the crashed thread) may hold forever.
    void WriteAtDeath(const std::vector<TraceEntry>& notReturned);

private:
    void Open(const std::wstring& folder);
    // False when the queue's lock stayed held (at death only).
    bool Queue(const std::string& text, const std::string& json, bool atDeath = false);
    void WriteQueued(bool atDeath = false);
    void RunWriter();

    bool m_writeThrough;
    std::wstring m_folder;
    SRWLOCK m_queueLock = SRWLOCK_INIT;
    std::string m_queuedText;
    std::string m_queuedJson;
    bool m_writerStarted = false;
    // A kernel mutex, not a lock of the process: when the system ends the writer thread in the
    // middle of a write, the exit path learns it (abandoned) instead of waiting forever.
    fw::CHandle m_fileLock;
    CLogFile m_text;
    CLogFile m_json;
    std::unique_ptr<CMailslotWriter> m_mailslot;
    CLibraryThread m_writer;
};
