#pragma once

class CDeviceSession;

// "Dobowy" > "Bez daty": the daily report without a date.
void PrintDailyReport(const CDeviceSession& session);
// "Dobowy" > "Aktualna data": the daily report with the date the printer's clock reads.
void PrintDailyReportOfToday(const CDeviceSession& session);
