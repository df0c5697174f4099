#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "JsonValue.h"

// One value of a line as read, without copies: the values of a line lie in one array in the
// order written, each followed by what it holds, and their texts point into the line (or into
// the reader's own room for the texts that had escapes). Valid until the reader reads the next
// line; JsonValue is the copy that outlives it.
struct JsonNode {
    JsonValue::Kind kind = JsonValue::Kind::kNull;
    std::uint32_t count = 0;   // entries of a list, members of an object
    std::uint32_t size = 1;    // values in its subtree, itself included: the next value is this + size
    std::string_view name;     // its name, as a member of an object
    std::string_view text;     // kNumber: its digits; kString: UTF-8; kBool: true/false

    bool Is(JsonValue::Kind k) const { return kind == k; }
    // The first entry or member; each next one is Next() of the one before.
    const JsonNode* First() const { return this + 1; }
    const JsonNode* Next() const { return this + size; }
    // The first member named `name`; null when there is none or this is no object.
    const JsonNode* Find(std::string_view name) const;
    bool Integer(std::int64_t& value) const { return kind == JsonValue::Kind::kNumber && WholeNumber(text, value); }
    JsonValue Value() const;
    std::string Json() const { return Value().Json(); }
};
