#include "reports/CashierReport.h"

#include "app/DemoApp.h"
#include "reports/ReportSample.h"

void PrintCashierReport(const CDemoApp& app) {
    static LBCSHREP_PARAMS s_params{};
    s_params.fixed1 = 23;
    s_params.shift = kSampleShift;
    s_params.cashier = kSampleShiftCashier;
    s_params.registerNo = kSampleShiftRegisterNo;
    if (const int result = app.Device().LBCSHREP(&s_params); result != 0) app.ReportDeviceError(L"LBCSHREP", result);
}
