#pragma once
#include <string>

#include "requests/DecodedRecord.h"
#include "device/DeviceRecords.h"

// A periodic report over a range of daily record numbers, as it came.
struct PeriodByRecordRequest : DecodedRecord {
    int fromRecord = 0, toRecord = 0;
    std::wstring registerNo;
    std::wstring cashier;
};
PeriodByRecordRequest DecodePeriodByRecord(const LBFSKREP_R_PARAMS* params);
