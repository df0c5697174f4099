#pragma once
#include <string>

#include "values/PrinterState.h"
#include "requests/DecodedRecord.h"
#include "device/DeviceRecords.h"

// A new receipt header as it came.
struct HeaderRequest : DecodedRecord {
    std::string header;   // Windows-1250, as the state keeps it
};
HeaderRequest DecodeHeader(const char* header, const char* registerNo, const char* cashier);
