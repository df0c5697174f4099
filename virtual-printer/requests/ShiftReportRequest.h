#pragma once
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "values/Decimal.h"
#include "values/Refusal.h"
#include "requests/DecodedRecord.h"
#include "device/DeviceRecords.h"

// A shift report as it came: the program hands over the figures, the printer prints them.
struct ShiftReportRequest : DecodedRecord {
    using Entries = std::vector<std::pair<std::wstring, CDecimal>>;

    std::wstring shift, registerNo, cashier, timeFrom, timeTo;
    std::array<CDecimal, 6> amounts{};
    Entries payments;
    std::array<Entries, 2> deposits;   // taken, returned
    std::array<CDecimal, 2> depositSums{};
    std::array<std::int32_t, 3> numbers{};
};

ShiftReportRequest DecodeShiftReport(const LBCSHREP2_PARAMS* params);
