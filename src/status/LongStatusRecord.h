#pragma once
#include <array>
#include <string>

#include "device/DeviceFunctionTable.h"
#include "device/RateLetters.h"
#include "device/ReservedRecord.h"

// The long status as LBFSTRQ last left it, with its texts as copied after the last successful read.
class CLongStatusRecord {
public:
    // Returns the library's result; the texts are copied only when it is 0.
    int Read(device::LBFSTRQFn read);

    const LBFSTRQ_PARAMS& Fields() const noexcept { return m_record.params; }
    const std::array<std::wstring, device::kRateLetterCount>& RateTexts() const noexcept { return m_rateTexts; }
    const std::array<std::wstring, device::kRateLetterCount>& TotalizerTexts() const noexcept { return m_totalizerTexts; }
    const std::wstring& Cash() const noexcept { return m_cash; }
    const std::wstring& UniqueNumber() const noexcept { return m_uniqueNumber; }

private:
    ReservedRecord<LBFSTRQ_PARAMS, kLBFSTRQ_ReservedSize> m_record{};
    std::array<std::wstring, device::kRateLetterCount> m_rateTexts;
    std::array<std::wstring, device::kRateLetterCount> m_totalizerTexts;
    std::wstring m_cash;
    std::wstring m_uniqueNumber;
};
