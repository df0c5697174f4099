#pragma once
#include <string>

#include "TraceEntry.h"

// The three forms of one log entry: readable text, one JSON line, and one short line for the
// sequence mailslot. All UTF-8; each ends with a line break except the mailslot line.
class CTraceFormat {
public:
    static std::string Text(const TraceEntry& entry);
    static std::string Json(const TraceEntry& entry);
    static std::string Line(const TraceEntry& entry);
};
