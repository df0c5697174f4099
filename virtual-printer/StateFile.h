#pragma once
#include <optional>
#include <string>

#include "PrinterState.h"

// The printer's lasting memory on disk. A save replaces the file atomically, so a crash
// at any moment leaves either the old or the new state, never a mix.
class CStateFile {
public:
    explicit CStateFile(std::wstring path);

    enum class LoadOutcome { kLoaded, kMissing, kSetAside };
    struct LoadResult {
        LoadOutcome outcome = LoadOutcome::kMissing;
        PrinterState state;
        std::wstring setAsideAs;   // where an unreadable file went
    };
    // An unreadable file is renamed out of the way, never read in part.
    LoadResult Load() const;
    bool Save(const PrinterState& state) const;

    // The text form, and its strict reading; exposed for the file's own round trip.
    static std::string Serialize(const PrinterState& state);
    static std::optional<PrinterState> Parse(const std::string& text);

private:
    std::wstring m_path;
};
