#pragma once
#include <string>

#include "values/DateTime.h"
#include "requests/DecodedRecord.h"
#include "device/DeviceRecords.h"

// The moment from which the fiscal memory is to be read, as it came.
struct MemoryPositionRequest : DecodedRecord {
    DateTime from;
};
MemoryPositionRequest DecodeMemoryPosition(const LBFSTRQ25_PARAMS* params);
