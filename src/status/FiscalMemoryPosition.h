#pragma once
#include <windows.h>

#include "device/DeviceRecords.h"

// The record LBFSTRQ25 reads: the date and time from which the fiscal memory is read.
class CFiscalMemoryPosition {
public:
    CFiscalMemoryPosition() = default;
    CFiscalMemoryPosition(const CFiscalMemoryPosition&) = delete;
    CFiscalMemoryPosition& operator=(const CFiscalMemoryPosition&) = delete;

    // The date's day and the time's time of day. Null, and nothing changed, when the year is one
    // the record cannot hold.
    LBFSTRQ25_PARAMS* Build(const SYSTEMTIME& date, const SYSTEMTIME& time);

private:
    LBFSTRQ25_PARAMS m_params{};
};
