#include "programming/VatRatesRecord.h"

#include <algorithm>
#include <iterator>

#include "device/CenturyYear.h"
#include "device/Cp1250.h"

// The date bytes keep the last sent date while no date is sent; entries beyond the count are
// null, and the texts not sent keep what an earlier build left in them.
LBSETPTU_PARAMS* CVatRatesRecord::Build(const VatRates& setting) {
    std::optional<std::uint8_t> year;
    if (setting.date) {
        year = CenturyByteOfFullYear(setting.date->year);
        if (!year) return nullptr;
    }

    LBSETPTU_PARAMS& p = m_params;
    if (setting.registerAndCashier) {
        p.cashier = StoreCp1250(m_cashier, setting.registerAndCashier->cashier);
        p.registerNo = StoreCp1250(m_registerNo, setting.registerAndCashier->registerNo);
    } else {
        p.cashier = nullptr;
        p.registerNo = nullptr;
    }

    p.dateFlag = 0;
    if (setting.date) {
        p.dateFlag = 1;
        p.year = *year;
        p.month = static_cast<std::uint8_t>(setting.date->month);
        p.day = static_cast<std::uint8_t>(setting.date->day);
    }

    std::fill(std::begin(m_entries), std::end(m_entries), LB_VALUE{});
    const std::size_t count = std::min(setting.rates.size(), kRateCount);
    for (std::size_t row = 0; row < count; ++row) {
        const auto& rate = setting.rates[row];
        m_entries[row].text = rate ? StoreCp1250(m_rates[row], *rate) : device::kExemptRateText;
    }
    p.count = static_cast<std::uint8_t>(count);
    p.rates = m_entries;
    return &p;
}
