/*
 * Fills one static record with the sample shift, cashier and register, passes it to LBCSHREP and
 * reports a nonzero result through the session.
 */
#include "reports/CashierReport.h"

#include "device/DeviceSession.h"
#include "reports/ReportSample.h"

void PrintCashierReport(const CDeviceSession& session) {
    static LBCSHREP_PARAMS s_params{};
    s_params.fixed1 = 23;
    s_params.shift = kSampleShift;
    s_params.cashier = kSampleShiftCashier;
    s_params.registerNo = kSampleShiftRegisterNo;
    if (const int result = session.Device().LBCSHREP(&s_params); result != 0) session.ReportDeviceError(L"LBCSHREP", result);
}
