#pragma once
#include <windows.h>

#include <memory>
#include <string>

#include "TraceEntry.h"
#include "device/MailslotWriter.h"
#include "framework/UniqueHandle.h"

// The two log files (readable text and JSON lines, both UTF-8) and, when switched on, the
// sequence mailslot. A file write costs more than the call being traced, so the caller only
// formats its entry and queues it; a thread of the log writes the queue every few
// milliseconds, and whatever is left is written when the tracer is unloaded or the process
// ends. With write-through on, each entry is written before the call returns.
class CTraceLog {
public:
    static constexpr wchar_t kTextName[] = L"CallTrace.log";
    static constexpr wchar_t kJsonName[] = L"CallTrace.jsonl";
    static constexpr DWORD kWriteMilliseconds = 20;

    CTraceLog(const std::wstring& folder, bool mailslot, bool writeThrough);
    ~CTraceLog();
    CTraceLog(const CTraceLog&) = delete;
    CTraceLog& operator=(const CTraceLog&) = delete;

    // Where the logs are: the folder asked for, or the temporary folder when that cannot be written.
    const std::wstring& Folder() const { return m_folder; }
    void Write(const TraceEntry& entry);
    // A line about the tracer itself (start, the real library it found).
    void Note(const std::string& text);
    // Writes what is queued. At process exit the writer thread may have died holding the queue:
    // then `mayWait` is false and a held queue is left alone.
    void Flush(bool mayWait = true);

private:
    void Open(const std::wstring& folder);
    void Queue(const std::string& text, const std::string& json);
    void StartWriter();
    void RunWriter();

    bool m_writeThrough;
    std::wstring m_folder;
    SRWLOCK m_queueLock = SRWLOCK_INIT;
    std::string m_queuedText;
    std::string m_queuedJson;
    bool m_writerRunning = false;
    SRWLOCK m_fileLock = SRWLOCK_INIT;   // keeps the entries of two flushes in order
    fw::CHandle m_text;
    fw::CHandle m_json;
    std::unique_ptr<CMailslotWriter> m_mailslot;
};
