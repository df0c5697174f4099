#pragma once
#include <string>

#include "requests/DecodedRecord.h"
#include "device/DeviceRecords.h"

// A cashier report as it came.
struct CashierReportRequest : DecodedRecord {
    std::wstring shift;
    std::wstring cashier;
    std::wstring registerNo;
};
CashierReportRequest DecodeCashierReport(const LBCSHREP_PARAMS* params);
