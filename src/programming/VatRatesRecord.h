#pragma once
#include <cstddef>
#include <string>

#include "device/DeviceRecords.h"
#include "programming/VatRates.h"

// The record LBSETPTU reads, with its rate entries and every text they point to; all of it
// stays in place until the next Build.
class CVatRatesRecord {
public:
    static constexpr std::size_t kRateCount = device::kRateLetterCount;

    CVatRatesRecord() = default;
    CVatRatesRecord(const CVatRatesRecord&) = delete;
    CVatRatesRecord& operator=(const CVatRatesRecord&) = delete;

    // Null, and nothing changed, when the date's year is one the record cannot hold.
    LBSETPTU_PARAMS* Build(const VatRates& setting);

private:
    LBSETPTU_PARAMS m_params{};
    LB_VALUE m_entries[kRateCount]{};
    std::string m_rates[kRateCount];
    std::string m_registerNo;
    std::string m_cashier;
};
