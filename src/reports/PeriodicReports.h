#pragma once

class CDeviceSession;

// "Okresowy" > "Zakres: daty": from 1 January of the century's year 01 to the printer's date.
void PrintPeriodicReportByDates(const CDeviceSession& session);
// "Okresowy" > "Zakres: rekordy": every daily record of the fiscal memory.
void PrintPeriodicReportByRecords(const CDeviceSession& session);
