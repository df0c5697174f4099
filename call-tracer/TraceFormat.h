#pragma once
#include <string>

#include "TraceEntry.h"

// The three forms of one log entry: readable text, one JSON line (both UTF-8, each ending with a
// line break), and one short line for the sequence mailslot, in Windows-1250 with the caller's
// texts as they came.
class CTraceFormat {
public:
    static std::string Text(const TraceEntry& entry);
    static std::string Json(const TraceEntry& entry);
    static std::string Line(const TraceEntry& entry);
};
