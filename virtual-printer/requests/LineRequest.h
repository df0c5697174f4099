#pragma once
#include "values/ReceiptLines.h"
#include "values/Refusal.h"
#include "requests/DecodedRecord.h"
#include "device/DeviceRecords.h"

// A sale line as it came: its fields for the sequence and the line it describes.
struct LineRequest : DecodedRecord {
    SaleLine line;
    // `refusal`: the name, the amounts and the letter's range; `value`: gross against quantity
    // times price, and the line's discount (a printer checks the letter in use between the two).
    Refusal value;
};

LineRequest DecodeLine(const LBTRSLN_PARAMS* params);
