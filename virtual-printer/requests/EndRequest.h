#pragma once
#include <string>
#include <vector>

#include "values/Refusal.h"
#include "requests/DecodedRecord.h"
#include "values/SettlementInput.h"
#include "device/DeviceRecords.h"

// The end of a receipt as it came, in either command set: its fields for the sequence and
// what it asks the printer to settle.
struct EndRequest : DecodedRecord {
    SettlementInput input;
    std::vector<std::wstring> extraLines;   // printed below the payments
    std::wstring footer;                    // beside the receipt's number
};

EndRequest DecodeEnd(const LBTRXEND1_PARAMS* params);
EndRequest DecodeOlderEnd(const O_LBTRXEND_PARAMS* params);
