#pragma once
#include <vector>

#include "values/PrinterState.h"
#include "values/Refusal.h"
#include "device/DeviceRecords.h"

// Reads the fiscal memory one record a call, from a position set by date or by number.
// The texts of the record it fills stay valid until the next read.
class CMemoryReader {
public:
    void Rewind() { m_cursor = 0; }
    void PositionAt(const std::vector<FiscalRecord>& records, const DateTime& from);
    Refusal PositionAt(const std::vector<FiscalRecord>& records, std::int32_t recordNumber);
    void Read(const std::vector<FiscalRecord>& records, LBFSTRQ27_PARAMS& record, std::uint8_t& recordType);

private:
    std::size_t m_cursor = 0;
    FiscalRecord m_lastRead;
};
