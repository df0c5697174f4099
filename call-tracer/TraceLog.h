#pragma once
#include <windows.h>

#include <memory>
#include <string>

#include "MailslotWriter.h"
#include "TraceEntry.h"
#include "framework/UniqueHandle.h"

// The two log files (readable text and JSON lines, both UTF-8) and, when switched on, the
// sequence mailslot. Each entry is one write, so entries of several threads never interleave.
class CTraceLog {
public:
    static constexpr wchar_t kTextName[] = L"CallTrace.log";
    static constexpr wchar_t kJsonName[] = L"CallTrace.jsonl";

    CTraceLog(const std::wstring& folder, bool mailslot);
    void Write(const TraceEntry& entry);
    // A line about the tracer itself (start, the real library it found).
    void Note(const std::string& text);

private:
    void Append(const fw::CHandle& file, const std::string& text);

    SRWLOCK m_lock = SRWLOCK_INIT;
    fw::CHandle m_text;
    fw::CHandle m_json;
    std::unique_ptr<CMailslotWriter> m_mailslot;
};
