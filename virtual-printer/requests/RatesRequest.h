#pragma once
#include <array>
#include <optional>

#include "values/DateTime.h"
#include "values/PrinterState.h"
#include "values/Refusal.h"
#include "requests/DecodedRecord.h"
#include "device/DeviceRecords.h"

// New VAT rates as they came, with the date the operator confirmed, if any.
struct RatesRequest : DecodedRecord {
    int count = 0;
    std::array<VatRate, kRateLetters> rates{};
    std::optional<DateTime> confirmedDay;
};

RatesRequest DecodeRates(const LBSETPTU_PARAMS* params);
