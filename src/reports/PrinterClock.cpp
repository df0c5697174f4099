#include "reports/PrinterClock.h"

#include "app/DemoApp.h"

bool ReadPrinterClock(const CDemoApp& app, LBSENDCK_PARAMS& clock) {
    const int result = app.Device().LBSENDCK(&clock);
    if (result != 0) app.ReportDeviceError(L"LBSENDCK", result);
    return result == 0;
}
