#pragma once
#include <cstdint>
#include <string>
#include <vector>

// One decoded argument or record field: a number, a text, a record, a list, or the reason
// why its value cannot be shown. Both log formats are rendered from these.
struct TraceNode {
    enum class Kind { kNumber, kText, kAbsent, kRecord, kList, kValue };

    Kind kind = Kind::kAbsent;
    std::string name;
    std::string value;          // kNumber: the digits; kText: the caller's Windows-1250 bytes; kAbsent: why ("null", "unreadable", ...)
    std::string note;           // a remark on a text that could not be read whole
    std::uintptr_t address = 0; // where a followed pointer points (0 for values held in place)
    std::vector<TraceNode> children;

    static TraceNode Number(std::string name, std::int64_t number);
    static TraceNode Text(std::string name, std::string cp1250, std::uintptr_t address = 0);
    static TraceNode Absent(std::string name, std::string why, std::uintptr_t address = 0);
    static TraceNode Record(std::string name, std::uintptr_t address);
    static TraceNode List(std::string name, std::uintptr_t address);
    // A number as the caller's text: its reserved word and its text are the two children.
    static TraceNode Value(std::string name);
};
