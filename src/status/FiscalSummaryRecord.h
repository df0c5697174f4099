#pragma once
#include <array>
#include <string>

#include "device/DeviceFunctionTable.h"
#include "device/RateLetters.h"
#include "device/ReservedRecord.h"

// The fiscal memory summary as LBFSTRQ24 last left it, with its texts as copied after the last
// successful read.
class CFiscalSummaryRecord {
public:
    // Returns the library's result; the texts are copied only when it is 0.
    int Read(device::LBFSTRQ24Fn read);

    const LBFSTRQ24_PARAMS& Fields() const noexcept { return m_record.params; }
    const std::array<std::wstring, device::kRateLetterCount>& ReceiptTexts() const noexcept { return m_receiptTexts; }

private:
    ReservedRecord<LBFSTRQ24_PARAMS, kLBFSTRQ24_ReservedSize> m_record{};
    std::array<std::wstring, device::kRateLetterCount> m_receiptTexts;
};
