#pragma once
#include <vector>

#include "include/BrivantPrinterControl.h"
#include "values/PrinterState.h"
#include "values/Refusal.h"

// Another printer, made from what a program read of it: the RAM and a fiscal memory whose
// records agree with the status's counters.
struct RestoredPrinter {
    PrinterState state;
    std::vector<FiscalRecord> records;
};

// Reads the status, the summary (or null) and the header (or null) as a program got them, checks
// that they agree with each other and with the clock `now`, and builds the printer they describe
// over `current` (whose header stays when none is given). Refused with VP_E_BAD_STATUS,
// VP_E_STATUS_CONTRADICTS or VP_E_CLOCK_BEFORE_RECORD and an English text.
Refusal RestoreFromStatus(const VpLongStatus& status, const VpFiscalSummary* summary, const char* header,
                          const PrinterState& current, const DateTime& now, RestoredPrinter& restored);
