#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "device/DeviceRecords.h"
#include "device/FiscalRecordKinds.h"

// A node of the fiscal memory tree with its children, in display order.
struct FiscalRecordNode {
    std::wstring text;
    std::vector<FiscalRecordNode> children;
};

// The top-level node of one record, with every text copied out of the library's storage;
// empty for a kind that shows no node (the end mark and unknown kinds).
std::optional<FiscalRecordNode> NodeOfFiscalRecord(std::uint8_t recordType, const LBFSTRQ27_PARAMS& record);
