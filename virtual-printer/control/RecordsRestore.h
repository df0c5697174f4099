#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "control/StatusRestore.h"

// The fiscal memory as a program read it, in place of the records that a restore from a status
// made up from its counters: checked against that status (`current` and `currentRecords`) record
// by record, and refused with VP_E_BAD_STATUS or VP_E_STATUS_CONTRADICTS and an English text.
Refusal RestoreFromRecords(std::span<const VpFiscalRecord> records, std::span<const std::uint8_t> kinds, const PrinterState& current,
                           const std::vector<FiscalRecord>& currentRecords, RestoredPrinter& restored);
