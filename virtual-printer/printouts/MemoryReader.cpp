/*
 * Walks the fiscal records with a cursor: either PositionAt sets it, and each Read takes the
 * record under it, moves on and fills the caller's structure according to the record's kind. The
 * list is passed in at every call and the cursor is a plain index into it, so records appended at
 * the end are reached by later reads.
 */
#include "printouts/MemoryReader.h"

#include "device/FiscalRecordKinds.h"

void CMemoryReader::PositionAt(const std::vector<FiscalRecord>& records, const DateTime& from) {
    // The first record at or after the moment; past the last one the reading ends at once.
    m_cursor = 0;
    while (m_cursor < records.size() && records[m_cursor].when < from) ++m_cursor;
}

Refusal CMemoryReader::PositionAt(const std::vector<FiscalRecord>& records, std::int32_t recordNumber) {
    // Records count from 1; 0 stands for the first record.
    if (recordNumber < 0 || static_cast<std::size_t>(recordNumber) > records.size()) return vp::kNoSuchRecord;
    // With three records, 3 puts the cursor at 2, while 4 is refused above and leaves the cursor
    // where it was. With no records, 0 passes and the next Read reports the end.
    m_cursor = recordNumber == 0 ? 0 : static_cast<std::size_t>(recordNumber) - 1;
    return {};
}

void CMemoryReader::Read(const std::vector<FiscalRecord>& records, LBFSTRQ27_PARAMS& record, std::uint8_t& recordType) {
    record = LBFSTRQ27_PARAMS{};
    if (m_cursor >= records.size()) {
        recordType = kEndOfRecords;
        return;
    }
    // Copied into the member because the text pointers set below point into this copy, not into
    // the caller's list.
    m_lastRead = records[m_cursor++];
    recordType = static_cast<std::uint8_t>(m_lastRead.kind);
    record.year = m_lastRead.when.year;
    record.month = static_cast<std::uint8_t>(m_lastRead.when.month);
    record.day = static_cast<std::uint8_t>(m_lastRead.when.day);
    record.hour = static_cast<std::uint8_t>(m_lastRead.when.hour);
    record.minute = static_cast<std::uint8_t>(m_lastRead.when.minute);
    record.second = static_cast<std::uint8_t>(m_lastRead.when.second);
    switch (m_lastRead.kind) {
    case kDailyReport:
        record.receipts = m_lastRead.receipts;
        record.cancellations = m_lastRead.cancellations;
        record.databaseChanges = m_lastRead.databaseChanges;
        record.cancellationTotal = m_lastRead.cancellationTotal.c_str();
        for (std::size_t i = 0; i < m_lastRead.texts.size(); ++i) record.totalizerText[i] = m_lastRead.texts[i].c_str();
        break;
    case kRamClear:
        // A RAM clear carries its reason and number in the fields that a daily report uses for
        // receipts and cancellations.
        record.reason = m_lastRead.receipts;
        record.clearNumber = m_lastRead.cancellations;
        break;
    case kRateChange:
        for (std::size_t i = 0; i < m_lastRead.texts.size(); ++i) record.rateText[i] = m_lastRead.texts[i].c_str();
        break;
    default:
        break;
    }
}
