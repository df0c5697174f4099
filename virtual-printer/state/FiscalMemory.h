#pragma once
#include <string>
#include <vector>

#include "values/PrinterState.h"

// The fiscal memory in a file of its own, append-only: its first line says when and under which
// unique number the printer was fiscalized, and each record after it is one line with its own
// check, written and flushed once and never rewritten.
class CFiscalMemory {
public:
    explicit CFiscalMemory(std::wstring path);

    struct Contents {
        bool exists = false;
        bool headerIntact = true;
        DateTime fiscalization;
        std::string uniqueNumber;
        std::vector<FiscalRecord> records;   // the intact ones, in order
        std::vector<int> damagedLines;       // the line numbers of records that failed their check
    };
    Contents Read() const;
    // Writes a new memory with its records; never over one that exists.
    bool Create(const DateTime& fiscalization, const std::string& uniqueNumber, const std::vector<FiscalRecord>& records) const;
    // Puts another printer's memory in place of this one, atomically: only a restore does this.
    bool Replace(const std::string& text) const;

    // The file's text for a memory, and its reading.
    static std::string Text(const DateTime& fiscalization, const std::string& uniqueNumber, const std::vector<FiscalRecord>& records);
    static Contents Parse(const std::string& data);
    bool Append(const FiscalRecord& record) const;

private:
    std::wstring m_path;
};
