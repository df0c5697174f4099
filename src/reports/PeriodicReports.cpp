/*
 * Prints the periodic report over a range of dates or a range of records. Both functions first ask
 * the printer where the range ends, by its clock or by its count of daily records, and stop if
 * that query fails. The range then goes out in a static record with the sample register and
 * cashier.
 */
#include "reports/PeriodicReports.h"

#include "device/DeviceSession.h"
#include "device/ReservedRecord.h"
#include "framework/MessageBoxes.h"
#include "reports/PrinterClock.h"
#include "reports/ReportSample.h"

void PrintPeriodicReportByDates(const CDeviceSession& session) {
    static LBSENDCK_PARAMS s_clock{};
    static LBFSKREP_D_PARAMS s_params{};
    if (!ReadPrinterClock(session, s_clock)) return;
    s_params.fromYear = 1;
    s_params.fromMonth = 1;
    s_params.fromDay = 1;
    s_params.toYear = s_clock.year;
    s_params.toMonth = s_clock.month;
    s_params.toDay = s_clock.day;
    s_params.fixed1 = 1;
    s_params.registerNo = kSampleRegisterNo;
    s_params.cashier = kSampleCashier;
    if (const int result = session.Device().LBFSKREP_D(&s_params); result != 0) session.ReportDeviceError(L"LBFSKREP_D", result);
}

void PrintPeriodicReportByRecords(const CDeviceSession& session) {
    static ReservedRecord<LBFSTRQ24_PARAMS, kLBFSTRQ24_ReservedSize> s_summary{};
    static LBFSKREP_R_PARAMS s_params{};
    const DeviceFunctionTable& device = session.Device();
    // The summary has to be read first, since its record count is the upper end of the range.
    if (const int result = device.LBFSTRQ24(&s_summary.params); result != 0) {
        session.ReportDeviceError(L"LBFSTRQ24", result);
        return;
    }
    const std::int32_t dailyRecords = s_summary.params.dailyRecords;
    // With no records the range would be 1 to 0, so the operator gets a message instead of a
    // report.
    if (dailyRecords == 0) {
        fw::ShowInfoBox(L"W pamięci fiskalnej nie ma żadnych rekordów.\nRaport nie będzie drukowany");
        return;
    }
    s_params.fixed1 = 17;
    s_params.fromRecord = 1;
    // Records are numbered from 1, so the count is also the last number: 120 records give the
    // range 1 to 120.
    s_params.toRecord = dailyRecords;
    s_params.registerNo = kSampleRegisterNo;
    s_params.cashier = kSampleCashier;
    if (const int result = device.LBFSKREP_R(&s_params); result != 0) session.ReportDeviceError(L"LBFSKREP_R", result);
}
