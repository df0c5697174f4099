#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "device/RateLetters.h"
#include "line/Configuration.h"

// What the panel shows of the printer, taken after each command: the panel never reads the
// printer itself, so that a slow printout never holds the panel up, nor the panel the printer.
struct PanelState {
    std::int64_t clockOffsetSeconds = 0;
    bool receiptOpen = false;
    int receiptLines = 0;
    std::wstring receiptTotal;              // the lines so far
    int rateCount = 0;
    std::array<std::wstring, device::kRateLetterCount> rates;    // "23.00", "ZW"
    std::array<std::wstring, device::kRateLetterCount> totals;   // the day's totalizers
    int receipts = 0;                       // every receipt since fiscalization
    int dailyReports = 0;
    std::size_t freeRecords = 0;
    std::wstring openDay;                   // the day of the sales no daily report closed yet, or empty
    bool openDayPast = false;               // that day is over: a daily report is required
    std::wstring lastAnswer;                // the last command, its code and text
    std::vector<std::wstring> notices;      // ini values and clock changes refused
    Configuration config;                   // what is in force
    std::wstring home;                      // the folder of the ini the switches are written to
};
