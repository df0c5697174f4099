#pragma once

class CDemoApp;

// "Dobowy" > "Bez daty": the daily report without a date.
void PrintDailyReport(const CDemoApp& app);
// "Dobowy" > "Aktualna data": the daily report with the date the printer's clock reads.
void PrintDailyReportOfToday(const CDemoApp& app);
