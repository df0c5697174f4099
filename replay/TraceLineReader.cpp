/*
 * Decides from one line of text what is to become of it and fills a TraceCall to match. Read goes
 * from the general to the particular: blank line, JSON, tracer or printer line, function name,
 * time, the reasons to skip, and only then arguments, result and writtenBack. The first check that
 * settles the line returns, so the later fields of a skipped call are not examined. Arguments are
 * checked here only for being an object; they stay in the reader's nodes for the caller.
 */
#include "TraceLineReader.h"

#include <windows.h>

#include <cstdio>

#include "PrinterDirective.h"

namespace {

// Shared by the lines without arguments; being static, it outlives each of them.
const JsonNode kNoArguments{.kind = JsonNode::Kind::kObject, .count = 0, .size = 1, .name = {}, .text = {}};

TraceCall Bad(TraceCall call, std::string error) {
    call.kind = TraceCall::Kind::kBad;
    call.error = std::move(error);
    return call;
}

TraceCall Skipped(TraceCall call, std::string note) {
    call.kind = TraceCall::Kind::kSkipped;
    call.note = std::move(note);
    return call;
}

// A missing field is not false, so a script need not write traced, forwarded or returned to have
// its calls replayed.
bool IsFalse(const JsonNode* value) { return value && value->Is(JsonNode::Kind::kBool) && value->text == "false"; }

}  // namespace

// The tracer writes local time as 2026-12-15T11:45:25.797.
bool CTraceLineReader::ReadTime(const JsonNode& time, long long& ms) {
    if (!time.Is(JsonNode::Kind::kString)) return false;
    SYSTEMTIME t{};
    unsigned year, month, day, hour, minute, second, milli;
    char tail;
    // Seven conversions are wanted; the eighth, %c, is there to catch a tail. The time shown above
    // gives 7, while the same text with a "Z" after it gives 8 and is refused.
    if (std::sscanf(std::string(time.text).c_str(), "%4u-%2u-%2uT%2u:%2u:%2u.%3u%c", &year, &month, &day, &hour, &minute, &second,
                    &milli, &tail) != 7)
        return false;
    t.wYear = static_cast<WORD>(year);
    t.wMonth = static_cast<WORD>(month);
    t.wDay = static_cast<WORD>(day);
    t.wHour = static_cast<WORD>(hour);
    t.wMinute = static_cast<WORD>(minute);
    t.wSecond = static_cast<WORD>(second);
    t.wMilliseconds = static_cast<WORD>(milli);
    FILETIME file{};
    // The ranges are checked here: a month of 13 gets through sscanf but not through this call.
    if (!::SystemTimeToFileTime(&t, &file)) return false;
    // A FILETIME counts units of 100 nanoseconds, so 10000 of them make a millisecond: 25000000
    // units are 2500 ms.
    ms = static_cast<long long>((static_cast<unsigned long long>(file.dwHighDateTime) << 32 | file.dwLowDateTime) / 10000);
    return true;
}

TraceCall CTraceLineReader::Read(std::string_view text, int line, CJsonReader& json, const JsonNode*& arguments) {
    TraceCall call;
    call.line = line;
    // Set before the first return, so that the caller gets a valid node whatever the outcome.
    arguments = &kNoArguments;
    if (text.find_first_not_of(" \t\r") == std::string_view::npos) return call;

    std::string error;
    const JsonNode* root = json.Read(text, error);
    if (!root) return Bad(call, error);
    const JsonNode& entry = *root;
    if (!entry.Is(JsonNode::Kind::kObject)) return Bad(call, "not a JSON object: a call is one {...} per line");
    if (entry.Find("tracer")) return call;
    if (const JsonNode* printer = entry.Find("printer")) {
        CPrinterDirective::Read(call, *printer);
        return call;
    }

    const JsonNode* function = entry.Find("function");
    if (!function) return Bad(call, "function: missing");
    if (!function->Is(JsonNode::Kind::kString)) return Bad(call, "function: expected a text");
    // From here on a refusal or a skip can name the function.
    call.function = function->text;

    if (const JsonNode* time = entry.Find("time")) {
        long long ms = 0;
        if (!ReadTime(*time, ms)) return Bad(call, "time: expected a text like \"2026-12-15T11:45:25.797\"");
        call.timeMs = ms;
    }
    // What the tracer could not see or did not do cannot be done again.
    if (IsFalse(entry.Find("traced")))
        return Skipped(call, "forwarded untouched by the tracer: its arguments are not known");
    if (IsFalse(entry.Find("forwarded"))) {
        const JsonNode* failure = entry.Find("failure");
        return Skipped(call, "never reached the library: " +
                                 (failure && failure->Is(JsonNode::Kind::kString) ? std::string(failure->text) : std::string("not forwarded")));
    }
    // Where traced is present, a missing result means the outcome is unknown. A script line with
    // neither field goes on as a call that has no result to compare.
    if (IsFalse(entry.Find("returned")) || (entry.Find("traced") && !entry.Find("result")))
        return Skipped(call, "did not return while it was traced: its outcome is not known");

    // Of a name written twice, the last arguments and written-back fields count.
    const JsonNode* given = nullptr;
    const JsonNode* writtenBack = nullptr;
    const JsonNode* member = entry.First();
    for (std::uint32_t i = 0; i < entry.count; ++i, member = member->Next()) {
        if (member->name == "arguments") given = member;
        if (member->name == "writtenBack") writtenBack = member;
    }
    if (given) {
        if (!given->Is(JsonNode::Kind::kObject)) return Bad(call, "arguments: expected {...}");
        arguments = given;
    }
    // Both are named when both are wrong; the replay adds what is wrong in the arguments.
    std::string errors;
    if (const JsonNode* result = entry.Find("result")) {
        std::int64_t value = 0;
        // 3000000000 is a whole number but above 2147483647, so it is refused rather than cut down
        // to an int.
        if (!result->Integer(value) || value < INT32_MIN || value > INT32_MAX)
            errors = "result: expected a whole number from " + std::to_string(INT32_MIN) + " to " + std::to_string(INT32_MAX);
        call.result = static_cast<int>(value);
    }
    if (writtenBack && !writtenBack->Is(JsonNode::Kind::kObject))
        errors += (errors.empty() ? "" : "; ") + std::string("writtenBack: expected {...}");
    if (!errors.empty()) return Bad(call, errors);
    if (writtenBack) call.writtenBack = CJsonDocument::Of(*writtenBack);
    call.kind = TraceCall::Kind::kCall;
    return call;
}
