#pragma once
#include <string>

#include "requests/DecodedRecord.h"
#include "device/DeviceRecords.h"

// A cashier report as it came.
struct CashierReportRequest : DecodedRecord {
    const char* shift = nullptr;
    const char* cashier = nullptr;
    const char* registerNo = nullptr;
};
CashierReportRequest DecodeCashierReport(const LBCSHREP_PARAMS* params);
