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
// where the trace has one), and then keeps the printer's clock at each call's recorded moment,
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

private:
    bool MoveClockTo(long long recordedMs);

    const PrinterControl& m_control;

    const TraceCall* m_status = nullptr;    // the first status read that succeeded
    const TraceCall* m_summary = nullptr;   // the first summary read that succeeded
    int m_statusLine = 0;
    bool m_followClock = false;
    long long m_firstMs = -1;               // the first call's recorded moment
    long long m_siteOffsetSeconds = 0;      // the site printer's clock minus the site computer's
    std::optional<std::int64_t> m_offsetSet;
};
