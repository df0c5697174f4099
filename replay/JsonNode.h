#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// A number's digits as a whole number (no fraction, no exponent) that fits 64 bits.
bool WholeNumber(std::string_view digits, std::int64_t& value);

// One JSON value as read, without copies: the values of a line lie in one array in the order
// written, each followed by what it holds, and their texts point into the line (or into the
// reader's own room for the texts that had escapes). Numbers keep the digits they were written
// with, so that a range check sees what the trace says and a recorded value prints back as it
// was written. Valid as long as its reader's line; CJsonDocument keeps one for longer.
struct JsonNode {
    enum class Kind { kNull, kBool, kNumber, kString, kArray, kObject };

    Kind kind = Kind::kNull;
    std::uint32_t count = 0;   // entries of a list, members of an object
    std::uint32_t size = 1;    // values in its subtree, itself included: the next value is this + size
    std::string_view name;     // its name, as a member of an object
    std::string_view text;     // kNumber: its digits; kString: UTF-8; kBool: true/false

    bool Is(Kind k) const { return kind == k; }
    // The first entry or member; each next one is Next() of the one before.
    const JsonNode* First() const { return this + 1; }
    const JsonNode* Next() const { return this + size; }
    // The first member named `name`; null when there is none or this is no object.
    const JsonNode* Find(std::string_view name) const;
    // A whole number as written: see WholeNumber.
    bool Integer(std::int64_t& value) const { return kind == Kind::kNumber && WholeNumber(text, value); }
};
