#include "reports/PeriodicReports.h"

#include "app/DemoApp.h"
#include "app/MessageBoxes.h"
#include "device/ReservedRecord.h"
#include "reports/PrinterClock.h"
#include "reports/ReportSample.h"

void PrintPeriodicReportByDates(const CDemoApp& app) {
    static LBSENDCK_PARAMS s_clock{};
    static LBFSKREP_D_PARAMS s_params{};
    if (!ReadPrinterClock(app, s_clock)) return;
    s_params.fromYear = 1;
    s_params.fromMonth = 1;
    s_params.fromDay = 1;
    s_params.toYear = s_clock.year;
    s_params.toMonth = s_clock.month;
    s_params.toDay = s_clock.day;
    s_params.fixed1 = 1;
    s_params.registerNo = kSampleRegisterNo;
    s_params.cashier = kSampleCashier;
    if (const int result = app.Device().LBFSKREP_D(&s_params); result != 0) app.ReportDeviceError(L"LBFSKREP_D", result);
}

void PrintPeriodicReportByRecords(const CDemoApp& app) {
    static ReservedRecord<LBFSTRQ24_PARAMS, kLBFSTRQ24_ReservedSize> s_summary{};
    static LBFSKREP_R_PARAMS s_params{};
    const DeviceFunctionTable& device = app.Device();
    if (const int result = device.LBFSTRQ24(&s_summary.params); result != 0) {
        app.ReportDeviceError(L"LBFSTRQ24", result);
        return;
    }
    const std::int32_t dailyRecords = s_summary.params.dailyRecords;
    if (dailyRecords == 0) {
        ShowInfoBox(L"W pamięci fiskalnej nie ma żadnych rekordów.\nRaport nie będzie drukowany");
        return;
    }
    s_params.fixed1 = 17;
    s_params.fromRecord = 1;
    s_params.toRecord = dailyRecords;
    s_params.registerNo = kSampleRegisterNo;
    s_params.cashier = kSampleCashier;
    if (const int result = device.LBFSKREP_R(&s_params); result != 0) app.ReportDeviceError(L"LBFSKREP_R", result);
}
