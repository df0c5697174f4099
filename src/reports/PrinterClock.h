#pragma once

struct LBSENDCK_PARAMS;
class CDemoApp;

// Reads the printer's clock for a report that names today; a failure is reported under the
// function's name, and the report is not printed.
bool ReadPrinterClock(const CDemoApp& app, LBSENDCK_PARAMS& clock);
