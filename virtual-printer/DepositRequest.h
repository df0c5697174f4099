#pragma once
#include "Receipt.h"
#include "Refusal.h"
#include "RequestFields.h"
#include "device/DeviceRecords.h"

// A deposit taken or returned during a receipt, or its cancellation, as it came.
struct DepositRequest {
    CRequestFields fields;
    bool present = false;
    DepositLine deposit;
    Refusal refusal;
};

DepositRequest DecodeDeposit(const LBDEP_PARAMS* params, bool returned, bool storno);
