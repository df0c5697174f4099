#pragma once
#include "values/ReceiptLines.h"
#include "values/Refusal.h"
#include "requests/DecodedRecord.h"
#include "device/DeviceRecords.h"

// A deposit taken or returned during a receipt, or its cancellation, as it came.
struct DepositRequest : DecodedRecord {
    DepositLine deposit;
};

DepositRequest DecodeDeposit(const LBDEP_PARAMS* params, bool returned, bool storno);
