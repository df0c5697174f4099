/*
 * Prints the daily report through LBDAYREP in two forms, one without a date and one dated by the
 * printer's clock. Each form keeps its own static record, so the date bytes of one do not reach
 * the other.
 */
#include "reports/DailyReports.h"

#include "device/DeviceSession.h"
#include "reports/PrinterClock.h"
#include "reports/ReportSample.h"

void PrintDailyReport(const CDeviceSession& session) {
    // Without the date flag the date bytes mean nothing; they stay 0.
    static LBDAYREP_PARAMS s_params{};
    s_params.dateFlag = 0;
    s_params.registerNo = kSampleRegisterNo;
    s_params.cashier = kSampleCashier;
    if (const int result = session.Device().LBDAYREP(&s_params); result != 0) session.ReportDeviceError(L"LBDAYREP", result);
}

void PrintDailyReportOfToday(const CDeviceSession& session) {
    static LBSENDCK_PARAMS s_clock{};
    static LBDAYREP_PARAMS s_params{};
    // ReadPrinterClock has already reported the failure, so this just leaves without printing.
    if (!ReadPrinterClock(session, s_clock)) return;
    s_params.dateFlag = 1;
    s_params.year = s_clock.year;
    s_params.month = s_clock.month;
    s_params.day = s_clock.day;
    s_params.registerNo = kSampleRegisterNo;
    s_params.cashier = kSampleCashier;
    if (const int result = session.Device().LBDAYREP(&s_params); result != 0) session.ReportDeviceError(L"LBDAYREP", result);
}
