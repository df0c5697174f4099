#pragma once

class CDemoApp;

// "Kasjera": the report of a sample cashier's shift.
void PrintCashierReport(const CDemoApp& app);
