#pragma once
#include <string_view>

#include "TraceCall.h"

// Classifies one line of CallTrace.jsonl or of a hand-written script: a call, a line that is not
// a call, or a call skipped or refused for what the line itself says.
class CTraceLineReader {
public:
    static TraceCall Read(std::string_view text, int line);

private:
    static bool ReadTime(const JsonValue& time, long long& ms);
};
