/*
 * Checks digits for a 64-bit whole number and finds object members by hopping over subtrees.
 */
#include "JsonNode.h"

#include <charconv>

bool WholeNumber(std::string_view digits, std::int64_t& value) {
    const char* first = digits.data();
    const char* last = first + digits.size();
    const auto [end, error] = std::from_chars(first, last, value);
    // Parsing must reach the end: "1.0" stops at the dot and is refused.
    return error == std::errc() && end == last;
}

const JsonNode* JsonNode::Find(std::string_view wanted) const {
    if (kind != Kind::kObject) return nullptr;
    const JsonNode* member = First();
    for (std::uint32_t i = 0; i < count; ++i, member = member->Next())
        if (member->name == wanted) return member;
    return nullptr;
}

