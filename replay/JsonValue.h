#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A number's digits as a whole number (no fraction, no exponent) that fits 64 bits.
bool WholeNumber(std::string_view digits, std::int64_t& value);

// One value of a JSON line. Numbers keep the digits they were written with, so that a range
// check sees what the trace says and a recorded value prints back as it was written.
struct JsonValue {
    enum class Kind { kNull, kBool, kNumber, kString, kArray, kObject };

    Kind kind = Kind::kNull;
    std::string text;                                     // kNumber: its digits; kString: UTF-8; kBool: true/false
    std::vector<JsonValue> items;                         // kArray
    std::vector<std::pair<std::string, JsonValue>> members;  // kObject, in the order written

    static JsonValue Null() { return {}; }
    static JsonValue Number(long long number) { return {Kind::kNumber, std::to_string(number), {}, {}}; }
    static JsonValue String(std::string utf8) { return {Kind::kString, std::move(utf8), {}, {}}; }
    static JsonValue Array() { return {Kind::kArray, {}, {}, {}}; }
    static JsonValue Object() { return {Kind::kObject, {}, {}, {}}; }

    bool Is(Kind k) const { return kind == k; }
    // The member named `name` of an object; null when there is none or this is no object.
    const JsonValue* Find(std::string_view name) const;
    // A whole number as written: see WholeNumber.
    bool Integer(std::int64_t& value) const { return kind == Kind::kNumber && WholeNumber(text, value); }
    void Add(std::string name, JsonValue value) { members.emplace_back(std::move(name), std::move(value)); }
    // The value as one line of JSON.
    std::string Json() const;
};

// A text in double quotes with JSON's escapes.
void AppendJsonString(std::string& out, std::string_view utf8);
