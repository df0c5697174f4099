#pragma once
#include <string>

#include "values/DateTime.h"
#include "requests/DecodedRecord.h"
#include "device/DeviceRecords.h"

// A periodic report over a range of days, as it came.
struct PeriodByDateRequest : DecodedRecord {
    DateTime from, to;
    std::wstring registerNo;
    std::wstring cashier;
};
PeriodByDateRequest DecodePeriodByDate(const LBFSKREP_D_PARAMS* params);
