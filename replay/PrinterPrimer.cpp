/*
 * Gathers a recorded printer's state from a trace and gives it to the virtual printer. Study comes
 * first and picks out the status, the summary, the whole fiscal memory reads and the clock
 * difference. Prime then restores them, and Before moves the clock ahead of each call. The object
 * keeps pointers to the trace's calls, and m_memoryTaken points into m_memoryReads, so the calls
 * must outlive it and Study must not run again after Prime.
 */
#include "PrinterPrimer.h"

#include <deque>

#include "WrittenBackRecord.h"
#include "device/CenturyYear.h"
#include "device/DeviceRecords.h"
#include "device/FiscalRecordKinds.h"

namespace {

// Milliseconds on the scale of the tracer's times (local time since 1601).
long long ComputerMs() {
    SYSTEMTIME now{};
    ::GetLocalTime(&now);
    FILETIME file{};
    ::SystemTimeToFileTime(&now, &file);
    // A FILETIME counts steps of 100 nanoseconds, so 10000 of them make a millisecond.
    return static_cast<long long>((static_cast<unsigned long long>(file.dwHighDateTime) << 32 | file.dwLowDateTime) / 10000);
}

// Gives -1 for a date that does not exist, such as month 13. The 0 after the month is the weekday,
// which the conversion ignores.
long long MsOf(int year, int month, int day, int hour, int minute, int second) {
    const SYSTEMTIME time{static_cast<WORD>(year), static_cast<WORD>(month), 0, static_cast<WORD>(day),
                          static_cast<WORD>(hour), static_cast<WORD>(minute), static_cast<WORD>(second), 0};
    FILETIME file{};
    if (!::SystemTimeToFileTime(&time, &file)) return -1;
    return static_cast<long long>((static_cast<unsigned long long>(file.dwHighDateTime) << 32 | file.dwLowDateTime) / 10000);
}

// Null unless the call returned 0 and the trace holds what it wrote back, so callers need no test
// of their own for a failed call.
const JsonNode* WrittenBack(const TraceCall& call, const char* argument) {
    if (!call.result || *call.result != 0 || !call.writtenBack) return nullptr;
    return call.writtenBack->Root().Find(argument);
}

// The kind a fiscal memory read reported, or nothing when the read failed or logged none.
std::optional<std::uint8_t> KindRead(const TraceCall& call) {
    const JsonNode* kind = WrittenBack(call, "recordType");
    std::int64_t value = 0;
    if (!kind || !kind->Integer(value) || value < 0 || value > 255) return std::nullopt;
    return static_cast<std::uint8_t>(value);
}

}  // namespace

void CPrinterPrimer::Study(const std::vector<const TraceCall*>& calls, bool followClock) {
    m_followClock = followClock;
    bool offsetKnown = false;
    for (const TraceCall* call : calls) {
        StudyMemoryRead(*call);
        // The first call that has a time, which need not be the first call.
        if (m_firstMs < 0 && call->timeMs) m_firstMs = *call->timeMs;
        if (!m_status && call->function == "LBFSTRQ" && WrittenBack(*call, "status")) m_status = call;
        if (!m_summary && call->function == "LBFSTRQ24" && WrittenBack(*call, "summary")) m_summary = call;
        // The site printer's clock against the site computer's, to the second, from its first clock read.
        const JsonNode* clock = call->function == "LBSENDCK" ? WrittenBack(*call, "clock") : nullptr;
        LBSENDCK_PARAMS read{};
        CWrittenBackRecord reader;
        if (!offsetKnown && clock && call->timeMs && reader.Fill(*clock, read)) {
            const long long printerMs = MsOf(FullYearOfCenturyByte(read.year), read.month, read.day, read.unread[0], read.unread[1], read.unread[2]);
            if (printerMs >= 0) {
                // The printer's clock is read in whole seconds, so the computer's milliseconds are
                // dropped first. With the computer at 10:00:00.700 and the printer at 10:02:05,
                // the offset is 125. A clock read that cannot be used leaves offsetKnown false,
                // and the next one is tried.
                m_siteOffsetSeconds = (printerMs - *call->timeMs / 1000 * 1000) / 1000;
                offsetKnown = true;
            }
        }
    }
    if (m_status) m_statusLine = m_status->line;
}

void CPrinterPrimer::StudyMemoryRead(const TraceCall& call) {
    const std::optional<std::uint8_t> kind = call.function == "LBFSTRQ27" ? KindRead(call) : std::nullopt;
    // Any other call, or a read that failed or shows no kind, breaks the run, so a kept run is an
    // unbroken series of reads closed by its end mark.
    if (!kind) {
        m_reading.clear();
        return;
    }
    m_reading.push_back(&call);
    if (*kind != kEndOfRecords) return;
    m_memoryReads.push_back(std::move(m_reading));
    m_reading.clear();
}

// A read from a later position, or after the trace added records, is refused by the printer
// (its records do not agree with the status): the next whole read is tried.
void CPrinterPrimer::RestoreMemory(std::string& note) {
    for (const MemoryRead& read : m_memoryReads) {
        // The last call of a run is the end mark and is not passed on as a record. A run is stored
        // after its end mark was added, so it is never empty and the subtraction cannot wrap.
        const std::size_t count = read.size() - 1;
        std::vector<LBFSTRQ27_PARAMS> records(count);
        std::vector<std::uint8_t> kinds(count);
        std::deque<CWrittenBackRecord> readers(count);
        bool readable = true;
        for (std::size_t i = 0; i < count && readable; ++i) {
            kinds[i] = *KindRead(*read[i]);
            const JsonNode* record = WrittenBack(*read[i], "record");
            readable = record && readers[i].Fill(*record, kinds[i], records[i]);
        }
        // The records are passed as raw memory, so LBFSTRQ27_PARAMS and VpFiscalRecord must agree
        // in layout and size.
        if (readable && m_control.RestoreFiscalRecords(reinterpret_cast<const VpFiscalRecord*>(records.data()), kinds.data(), static_cast<std::int32_t>(count)) == VP_OK) {
            m_memoryTaken = &read;
            return;
        }
        // Each run left out overwrites the note, and a later run that is taken does not clear it.
        note = "the fiscal memory read at lines " + std::to_string(read.front()->line) + " to " + std::to_string(read.back()->line) +
               " was left out: " + (readable ? m_control.LastError() : std::string("a record cannot be read back"));
    }
}

bool CPrinterPrimer::MoveClockTo(long long recordedMs) {
    // The distance from the computer's present time to the site printer's time at the recorded
    // moment. For a call recorded at 10:00:00, a site offset of 125 and a computer now at 15:00:00
    // on that day, it is 125 - 18000 = -17875.
    const std::int64_t offset = (recordedMs / 1000 + m_siteOffsetSeconds) - ComputerMs() / 1000;
    if (m_offsetSet == offset) return true;
    if (m_control.SetClockOffset(offset) != VP_OK) return false;
    // Remembered once the printer has taken it, so a refused offset is tried again at the next
    // call, while an unchanged one costs no call.
    m_offsetSet = offset;
    return true;
}

// The clock first, so that a day with sales opens at the trace's moment; a clock the desk
// printer's own memory refuses (it is ahead of the trace) is set again once the site's memory is in.
bool CPrinterPrimer::Prime(std::string& note) {
    // Also true when there is no clock to set, which keeps the second attempt below from running.
    const bool clockFirst = !m_followClock || m_firstMs < 0 || MoveClockTo(m_firstMs);
    if (!m_status) return true;
    std::vector<std::uint8_t> statusBuffer(kLBFSTRQ_ReservedSize), summaryBuffer(kLBFSTRQ24_ReservedSize);
    auto* status = reinterpret_cast<LBFSTRQ_PARAMS*>(statusBuffer.data());
    auto* summary = reinterpret_cast<LBFSTRQ24_PARAMS*>(summaryBuffer.data());
    CWrittenBackRecord statusReader, summaryReader;
    // WrittenBack cannot be null here: Study kept this call because it has a status.
    if (!statusReader.Fill(*WrittenBack(*m_status, "status"), *status)) {
        note = "line " + std::to_string(m_status->line) + ": the status read cannot be read back, the printer was not primed";
        return false;
    }
    const bool withSummary = m_summary && summaryReader.Fill(*WrittenBack(*m_summary, "summary"), *summary);
    if (m_summary && !withSummary) note = "the summary read at line " + std::to_string(m_summary->line) + " cannot be read back and was left out";
    if (m_control.RestoreStatus(reinterpret_cast<const VpLongStatus*>(status), withSummary ? reinterpret_cast<const VpFiscalSummary*>(summary) : nullptr,
                        nullptr) != VP_OK) {
        note = "line " + std::to_string(m_status->line) + ": the printer refused the site's status: " + m_control.LastError();
        return false;
    }
    // The memory comes after the status, because the printer checks the records against it.
    if (withSummary) RestoreMemory(note);
    if (!clockFirst && !MoveClockTo(m_firstMs)) {
        note = "the printer refused the trace's first moment as its clock: " + m_control.LastError();
        return false;
    }
    return true;
}

void CPrinterPrimer::Before(const TraceCall& call) {
    // A refusal is not reported and does not stop the replay. A call without a time leaves the
    // offset as it is.
    if (m_followClock && call.timeMs) MoveClockTo(*call.timeMs);
}
