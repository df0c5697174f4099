#pragma once
#include <string_view>

#include "JsonNode.h"
#include "JsonReader.h"
#include "TraceCall.h"

// Classifies one line of CallTrace.jsonl or of a hand-written script: a call, a line that is not
// a call, or a call skipped or refused for what the line itself says.
class CTraceLineReader {
public:
    // `arguments` is set to the call's arguments (an empty object when the line has none), read
    // by `json` and valid until it reads the next line.
    static TraceCall Read(std::string_view text, int line, CJsonReader& json, const JsonNode*& arguments);

private:
    static bool ReadTime(const JsonNode& time, long long& ms);
};
