/*
 * Turns a tree of owned JSON values back into one line of text and looks members up by name. Json
 * starts the recursion in Append, which adds every nested value to the same string.
 */
#include "JsonValue.h"

#include <charconv>

#include "device/QuotedText.h"

// Searches in written order, so the first of two equal names wins.
const JsonValue* JsonValue::Find(std::string_view name) const {
    for (const auto& member : members)
        if (member.first == name) return &member.second;
    return nullptr;
}

bool WholeNumber(std::string_view digits, std::int64_t& value) {
    const char* first = digits.data();
    const char* last = first + digits.size();
    const auto [end, error] = std::from_chars(first, last, value);
    // Both checks matter: "1e3" stops at the 'e', and a number beyond 64 bits sets the error.
    return error == std::errc() && end == last;
}

void AppendJsonString(std::string& out, std::string_view utf8) { AppendQuoted(out, utf8, "\\u%04X"); }

namespace {

void Append(std::string& out, const JsonValue& value) {
    switch (value.kind) {
    case JsonValue::Kind::kNull: out += "null"; return;
    case JsonValue::Kind::kBool:
    // The stored text goes out unchanged, so 1.50 does not become 1.5.
    case JsonValue::Kind::kNumber: out += value.text; return;
    case JsonValue::Kind::kString: AppendJsonString(out, value.text); return;
    case JsonValue::Kind::kArray:
        out += '[';
        for (std::size_t i = 0; i < value.items.size(); ++i) {
            if (i) out += ',';
            Append(out, value.items[i]);
        }
        out += ']';
        return;
    case JsonValue::Kind::kObject:
        out += '{';
        for (std::size_t i = 0; i < value.members.size(); ++i) {
            if (i) out += ',';
            AppendJsonString(out, value.members[i].first);
            out += ':';
            Append(out, value.members[i].second);
        }
        out += '}';
        return;
    }
}

}  // namespace

std::string JsonValue::Json() const {
    std::string out;
    Append(out, *this);
    return out;
}
