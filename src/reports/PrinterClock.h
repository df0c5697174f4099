#pragma once

struct LBSENDCK_PARAMS;
class CDeviceSession;

// Reads the printer's clock for a report that names today; a failure is reported under the
// function's name, and the report is not printed.
bool ReadPrinterClock(const CDeviceSession& session, LBSENDCK_PARAMS& clock);
