#pragma once
#include <cstdint>

// The kinds of fiscal memory record that LBFSTRQ27 reports in its type byte.
inline constexpr std::uint8_t kDailyReportRecord = 10;
inline constexpr std::uint8_t kRateChangeRecord = 11;
inline constexpr std::uint8_t kRamClearRecord = 12;
inline constexpr std::uint8_t kSalesAfterRamClearRecord = 13;
// The reader is past the last record.
inline constexpr std::uint8_t kEndOfRecords = 25;
