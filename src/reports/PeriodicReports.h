#pragma once

class CDemoApp;

// "Okresowy" > "Zakres: daty": from 1 January of the century's year 01 to the printer's date.
void PrintPeriodicReportByDates(const CDemoApp& app);
// "Okresowy" > "Zakres: rekordy": every daily record of the fiscal memory.
void PrintPeriodicReportByRecords(const CDemoApp& app);
