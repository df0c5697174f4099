#pragma once
#include "rules/Receipt.h"
#include "rules/Refusal.h"
#include "requests/DecodedRecord.h"
#include "device/DeviceRecords.h"

// A deposit taken or returned during a receipt, or its cancellation, as it came.
struct DepositRequest : DecodedRecord {
    DepositLine deposit;
};

DepositRequest DecodeDeposit(const LBDEP_PARAMS* params, bool returned, bool storno);
