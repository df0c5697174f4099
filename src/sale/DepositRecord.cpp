#include "sale/DepositRecord.h"

#include <cstddef>

#include "device/Cp1250.h"

LBDEP_PARAMS& CDepositRecord::Build(const Deposit& deposit) {
    static_assert(offsetof(Storage, optionalFields) == sizeof(LBDEP_PARAMS));
    LBDEP_PARAMS& params = m_record.params;
    params.amount = {0, StoreCp1250(m_amount, deposit.amount)};
    if (deposit.item) {
        params.number = StoreCp1250(m_number, deposit.item->number);
        params.quantity = {0, StoreCp1250(m_quantity, deposit.item->quantity)};
    } else {
        params.number = nullptr;
        params.quantity = {0, nullptr};
    }
    // Filled, so that a library that reads a fifth field finds whether the optional ones are in use.
    m_record.optionalFields = deposit.item ? 1 : 0;
    return params;
}
