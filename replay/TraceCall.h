#pragma once
#include <optional>
#include <string>

#include "JsonDocument.h"

// One line of a trace or a script, as far as it can be understood without the function's
// argument list: what to call and what was recorded. The arguments themselves are rebuilt into
// the call as the line is read, and not kept.
struct TraceCall {
    enum class Kind {
        kCall,     // to be replayed
        kSkipped,  // a call that cannot or must not be replayed; `note` says why
        kBad,      // refused; `error` names the field
        kNone,     // a blank line or a line of the tracer's own: not a call
        kDirective,  // {"printer": {...}}: a change of the printer through its control interface
    };

    Kind kind = Kind::kNone;
    int line = 0;                         // 1-based, as an editor counts
    std::string function;
    std::optional<int> result;            // recorded, or expected by the script
    std::optional<CJsonDocument> writtenBack;
    std::optional<long long> timeMs;      // when the call came in (milliseconds, local time)
    std::optional<CJsonDocument> directive;   // of a printer directive: its switches, checked
    std::string note;
    std::string error;
};
