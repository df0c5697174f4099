/*
 * Builds trace nodes by positional initialisation, so the values here must keep the order of
 * TraceNode's fields. A number becomes decimal text at once, which lets the formatters append it
 * unchanged.
 */
#include "TraceNode.h"

#include <utility>

TraceNode TraceNode::Number(std::string name, std::int64_t number) {
    return {Kind::kNumber, std::move(name), std::to_string(number), {}, 0, {}};
}

TraceNode TraceNode::Text(std::string name, std::string cp1250, std::uintptr_t address) {
    return {Kind::kText, std::move(name), std::move(cp1250), {}, address, {}};
}

TraceNode TraceNode::Absent(std::string name, std::string why, std::uintptr_t address) {
    return {Kind::kAbsent, std::move(name), std::move(why), {}, address, {}};
}

TraceNode TraceNode::Record(std::string name, std::uintptr_t address) {
    return {Kind::kRecord, std::move(name), {}, {}, address, {}};
}

TraceNode TraceNode::List(std::string name, std::uintptr_t address) {
    return {Kind::kList, std::move(name), {}, {}, address, {}};
}

// Starts without children; the reserved number and then the value must be added before formatting.
TraceNode TraceNode::Value(std::string name) {
    return {Kind::kValue, std::move(name), {}, {}, 0, {}};
}
