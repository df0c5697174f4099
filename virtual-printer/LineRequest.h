#pragma once
#include "Receipt.h"
#include "Refusal.h"
#include "RequestFields.h"
#include "device/DeviceRecords.h"

// A sale line as it came: its fields for the sequence and the line it describes.
struct LineRequest {
    CRequestFields fields;
    bool present = false;
    SaleLine line;
    Refusal form;    // the name, the amounts and the letter's range
    Refusal value;   // gross against quantity times price, and the line's discount
};

LineRequest DecodeLine(const LBTRSLN_PARAMS* params);
