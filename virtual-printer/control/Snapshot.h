#pragma once
#include <cstdint>
#include <string>

#include "line/Configuration.h"
#include "values/Refusal.h"

// The printer's whole state in one file: the RAM file, the fiscal memory and the ini as they
// stand on disk, and the switches and clock in force, which the control interface may have set
// apart from the ini.
struct SnapshotContents {
    std::string state;
    std::string fiscal;
    std::string ini;
    Switches switches;
    std::int64_t clockOffsetSeconds = 0;
};

class CSnapshot {
public:
    static std::string Text(const SnapshotContents& contents);
    // Refused with VP_E_NOT_A_SNAPSHOT (not one, damaged, or holding a RAM or memory the printer
    // would not read) or VP_E_NEWER_SNAPSHOT, and an English text.
    static Refusal Parse(const std::string& data, SnapshotContents& contents);
};
