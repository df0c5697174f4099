#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// Where a field of a trace line is ("params.paymentNames[2].text"), kept as its parts and
// spelled out only when an error names it: most fields are never named.
struct FieldPath {
    static constexpr std::size_t kNoIndex = static_cast<std::size_t>(-1);

    FieldPath(std::string_view record, std::string_view name, std::size_t index = kNoIndex, std::string_view part = {})
        : record(record), name(name), index(index), part(part) {}

    std::string_view record;   // the argument that holds the record; empty for an argument itself
    std::string_view name;
    std::size_t index;
    std::string_view part;     // "text" or "reserved" of a value

    FieldPath At(std::size_t i) const { return {record, name, i, {}}; }
    FieldPath Part(std::string_view p) const { return {record, name, index, p}; }
    std::string Text() const;
};
