#pragma once
#include <windows.h>

#include <string>

#include "framework/UniqueHandle.h"

// One log file, appended to. What is being written stays here until the file has it, so that
// when the process ends while a writer is in the middle of it, the exit path writes the rest.
// Callers write one at a time (the log's file lock).
class CLogFile {
public:
    bool Open(const std::wstring& path);
    explicit operator bool() const { return static_cast<bool>(m_file); }

    // The text to write next: the log swaps its queue into it.
    std::string& Next() { return m_next; }
    void WriteNext();
    // After a writer died during WriteNext: writes the part of its text that the file lacks.
    void FinishAfterDeath();

private:
    long long Size() const;

    fw::CHandle m_file;
    std::string m_next;
    long long m_sizeBefore = -1;   // the file's size as WriteNext began; -1 before it began
};
