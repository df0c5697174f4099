#pragma once
#include <string>

#include "values/DateTime.h"
#include "requests/DecodedRecord.h"
#include "device/DeviceRecords.h"

// A daily report as it came, with the date the operator confirmed, if any.
struct DailyReportRequest : DecodedRecord {
    bool dated = false;   // the operator confirms the printer's date
    DateTime day;
    std::wstring registerNo;
    std::wstring cashier;
};
DailyReportRequest DecodeDailyReport(const LBDAYREP_PARAMS* params);
