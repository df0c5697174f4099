#pragma once
#include <optional>
#include <string>
#include <vector>

#include "values/PrinterState.h"

// The printer's RAM on disk: the day's counters, totalizers, cash, header and rates. A save
// replaces the file atomically, so a crash at any moment leaves either the old or the new state,
// never a mix; a state its own reader would refuse is never written.
class CStateFile {
public:
    explicit CStateFile(std::wstring path);

    // What a file holds. A file of the first format also held the fiscal memory: its records,
    // the fiscalization and the RAM clear counter come along so that they can be moved out once.
    struct Contents {
        PrinterState state;
        bool olderFormat = false;
        std::vector<FiscalRecord> records;
    };
    enum class LoadOutcome { kLoaded, kMissing, kSetAside, kUnavailable };
    struct LoadResult {
        LoadOutcome outcome = LoadOutcome::kMissing;
        Contents contents;
        std::wstring setAsideAs;   // where an unreadable file went
    };
    // An unreadable file is renamed out of the way, never read in part.
    LoadResult Load() const;
    // False, and nothing written, when the file could not be written or read back.
    bool Save(const PrinterState& state) const;

    // The text form, and its strict reading; exposed for the file's own round trip.
    static std::string Serialize(const PrinterState& state);
    static std::optional<Contents> Parse(const std::string& text);
    // Whether the reader takes the state back as it is: what Save checks before it writes.
    static bool ReadsBack(const PrinterState& state);

private:
    std::wstring m_path;
};

// Writes a new file, flushes it and renames it over `path`; false, and `path` untouched, on failure.
bool WriteFileAtomically(const std::wstring& path, const std::string& data);
