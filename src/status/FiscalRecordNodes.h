#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "device/DeviceRecords.h"

// The kinds of fiscal memory record that LBFSTRQ27 reports in its type byte.
inline constexpr std::uint8_t kDailyReportRecord = 10;
inline constexpr std::uint8_t kRateChangeRecord = 11;
inline constexpr std::uint8_t kRamClearRecord = 12;
inline constexpr std::uint8_t kSalesAfterRamClearRecord = 13;
inline constexpr std::uint8_t kEndOfRecords = 25;

// A node of the fiscal memory tree with its children, in display order.
struct FiscalRecordNode {
    std::wstring text;
    std::vector<FiscalRecordNode> children;
};

// The top-level node of one record, with every text copied out of the library's storage;
// empty for a kind that shows no node (the end mark and unknown kinds).
std::optional<FiscalRecordNode> NodeOfFiscalRecord(std::uint8_t recordType, const LBFSTRQ27_PARAMS& record);
