/*
 * Wraps LBSENDCK so that callers get a plain yes or no, with failures already reported.
 */
#include "reports/PrinterClock.h"

#include "device/DeviceSession.h"

bool ReadPrinterClock(const CDeviceSession& session, LBSENDCK_PARAMS& clock) {
    const int result = session.Device().LBSENDCK(&clock);
    if (result != 0) session.ReportDeviceError(L"LBSENDCK", result);
    return result == 0;
}
