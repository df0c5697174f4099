#pragma once
#include <string>

#include "JsonNode.h"
#include "PrinterControl.h"
#include "TraceCall.h"

// A script line that changes the printer instead of calling it, applied through the virtual
// printer's control interface: {"printer": {"paperOut": true}}, {"printer": {"clock":
// "2026-12-31T23:59:50"}}. Known switches: paperOut, coverOpen, noAnswer, lbsermMinus25 (true or
// false), lineDelayMs (0 to 10000), clock (a moment from 1950 to 2049), clockOffset (seconds).
class CPrinterDirective {
public:
    // Checks the directive of `call`'s line; a bad one makes the call bad, naming its field.
    static void Read(TraceCall& call, const JsonNode& printer);
    // Applies a checked directive; false with `error` set when the printer refused it.
    static bool Apply(const TraceCall& call, const PrinterControl& control, std::string& error);
};
