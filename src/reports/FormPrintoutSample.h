#pragma once

class CDeviceSession;

// Prints the sample cashier shift report: one LBCSHREP2 call with fixed sample values.
void PrintFormPrintoutSample(const CDeviceSession& session);
