#pragma once
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/MainFrameFixture.h"

// A record as the scripted LBFSTRQ27 double hands it out: the texts are copied into the
// double's own storage at each call and overwritten by the next one.
struct ScriptedRecord {
    std::uint8_t type;
    int year, month, day, hour, minute, second;
    std::int32_t first = 0, second_ = 0, third = 0;   // receipts/reason, cancellations/clearNumber, changes
    std::vector<std::string> texts{};                   // cancellation total, then A to G
};

// The main window with recording doubles for the fiscal memory functions.
class FiscalMemoryFixture : public MainFrameFixture {
protected:
    void SetUp() override;

    // Scripts what LBFSTRQ27 returns, in order; past the end it reports the end mark (25).
    static void ScriptRecords(std::vector<ScriptedRecord> records);
    // Opens the fiscal memory dialog through its menu command and activates it.
    void OpenReader();
    void SetPicker(int id, const SYSTEMTIME& time) const;
    // The tree, one line per node, indented by two blanks per level.
    std::vector<std::wstring> Tree() const;
    // The library calls since the last reset, each as "NAME arg arg ...".
    std::vector<std::string> CallLines() const;
};

SYSTEMTIME Moment(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
