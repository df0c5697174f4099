#pragma once

class CDeviceSession;

// "Kasjera": the report of a sample cashier's shift.
void PrintCashierReport(const CDeviceSession& session);
