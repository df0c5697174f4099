#include "status/LongStatusRecord.h"

#include "device/Cp1250.h"

static_assert(sizeof(ReservedRecord<LBFSTRQ_PARAMS, kLBFSTRQ_ReservedSize>) == kLBFSTRQ_ReservedSize);

// The library's texts are valid only until its next call, and a failed call may already have
// released them while leaving their pointers in the record: only a successful read is copied.
int CLongStatusRecord::Read(device::LBFSTRQFn read) {
    const int result = read(&m_record.params);
    if (result != 0) return result;
    const LBFSTRQ_PARAMS& fields = m_record.params;
    for (std::size_t i = 0; i < m_rateTexts.size(); ++i) {
        m_rateTexts[i] = FromCp1250Pointer(fields.rateText[i]);
        m_totalizerTexts[i] = FromCp1250Pointer(fields.totalizerText[i]);
    }
    m_cash = FromCp1250Pointer(fields.cash);
    m_uniqueNumber = FromCp1250Pointer(fields.uniqueNumber);
    return result;
}
