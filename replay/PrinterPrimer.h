#pragma once
#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "PrinterControl.h"
#include "TraceCall.h"

// Makes a library that offers the virtual printer's control interface the site's printer: before
// the first call it restores the state that the trace's first status read shows (with its summary
// where the trace has one, and the records of a read of the whole fiscal memory where the printer
// takes them as agreeing with that status), and then keeps the printer's clock at each call's recorded moment,
// moved by the site printer's own offset where a clock read shows it.
class CPrinterPrimer {
public:
    explicit CPrinterPrimer(const PrinterControl& control) : m_control(control) {}

    // Reads what the trace shows of the site's printer; `followClock`: each call at its moment.
    void Study(const std::vector<const TraceCall*>& calls, bool followClock);
    // Brings the printer into the site's state; false with `note` saying what it refused, true
    // with `note` saying what it had to leave out.
    bool Prime(std::string& note);
    // Before each call: the clock to the call's recorded moment.
    void Before(const TraceCall& call);

    // The first status read the printer was primed from, for the console.
    int StatusLine() const { return m_statusLine; }
    // The fiscal memory read whose records the printer took: its first and last line; 0 for none.
    int MemoryFirstLine() const { return m_memoryTaken ? m_memoryTaken->front()->line : 0; }
    int MemoryLastLine() const { return m_memoryTaken ? m_memoryTaken->back()->line : 0; }

private:
    using MemoryRead = std::vector<const TraceCall*>;   // LBFSTRQ27 calls, the end mark's included

    bool MoveClockTo(long long recordedMs);
    // Follows the runs of fiscal memory reads; keeps each that reached the end mark.
    void StudyMemoryRead(const TraceCall& call);
    // Hands the printer the records of the first whole read it takes.
    void RestoreMemory(std::string& note);

    const PrinterControl& m_control;

    const TraceCall* m_status = nullptr;    // the first status read that succeeded
    const TraceCall* m_summary = nullptr;   // the first summary read that succeeded
    int m_statusLine = 0;
    bool m_followClock = false;
    long long m_firstMs = -1;               // the first call's recorded moment
    long long m_siteOffsetSeconds = 0;      // the site printer's clock minus the site computer's
    std::optional<std::int64_t> m_offsetSet;
    MemoryRead m_reading;                   // the run of reads under way
    std::vector<MemoryRead> m_memoryReads;  // the runs that reached the end mark, in trace order
    const MemoryRead* m_memoryTaken = nullptr;
};
