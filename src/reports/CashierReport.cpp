#include "reports/CashierReport.h"

#include "app/DemoApp.h"

void PrintCashierReport(const CDemoApp& app) {
    static LBCSHREP_PARAMS s_params{};
    s_params.fixed1 = 23;
    s_params.shift = "Zmiana 1";
    s_params.cashier = "Kasjer 1";
    s_params.registerNo = "Kasa 1";
    if (const int result = app.Device().LBCSHREP(&s_params); result != 0) app.ReportDeviceError(L"LBCSHREP", result);
}
