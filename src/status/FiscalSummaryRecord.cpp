#include "status/FiscalSummaryRecord.h"

#include "device/Cp1250.h"

static_assert(sizeof(ReservedRecord<LBFSTRQ24_PARAMS, kLBFSTRQ24_ReservedSize>) == kLBFSTRQ24_ReservedSize);

// As with the long status: a failed call may leave pointers to texts the library has released.
int CFiscalSummaryRecord::Read(device::LBFSTRQ24Fn read) {
    const int result = read(&m_record.params);
    if (result != 0) return result;
    for (std::size_t i = 0; i < m_receiptTexts.size(); ++i)
        m_receiptTexts[i] = FromCp1250Pointer(m_record.params.receiptText[i]);
    return result;
}
