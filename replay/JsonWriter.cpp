/*
 * Appends JSON to the caller's string, with m_afterValue deciding where commas go. Separate runs
 * before keys, values and opening brackets and clears the flag; finished values and closing
 * brackets set it.
 */
#include "JsonWriter.h"

#include <cstdio>

#include "device/QuotedText.h"

CJsonWriter& CJsonWriter::Key(std::string_view name) {
    Separate();
    AppendQuoted(m_out, name, "\\u%04X");
    // The flag stays clear here, so {"a":1,"b":2} gets a comma before "b" but none before the 2.
    m_out += ':';
    return *this;
}

CJsonWriter& CJsonWriter::Raw(std::string_view json) {
    Separate();
    m_out += json;
    m_afterValue = true;
    return *this;
}

CJsonWriter& CJsonWriter::Number(std::int64_t value) {
    // The longest value, -9223372036854775808, takes 20 characters and the terminating null.
    char digits[24];
    const int length = std::snprintf(digits, sizeof digits, "%lld", static_cast<long long>(value));
    return Raw(std::string_view(digits, static_cast<std::size_t>(length)));
}

CJsonWriter& CJsonWriter::Decimal(double value) {
    char digits[32];
    const int length = std::snprintf(digits, sizeof digits, "%.1f", value);
    return Raw(std::string_view(digits, static_cast<std::size_t>(length)));
}

CJsonWriter& CJsonWriter::String(std::string_view utf8) {
    Separate();
    AppendQuoted(m_out, utf8, "\\u%04X");
    m_afterValue = true;
    return *this;
}

CJsonWriter& CJsonWriter::Node(const JsonNode& node) {
    switch (node.kind) {
    case JsonNode::Kind::kNull: return Null();
    case JsonNode::Kind::kBool:
    // The digits go out as read, so 1.50 stays 1.50.
    case JsonNode::Kind::kNumber: return Raw(node.text);
    case JsonNode::Kind::kString: return String(node.text);
    case JsonNode::Kind::kArray:
    case JsonNode::Kind::kObject: {
        const bool object = node.Is(JsonNode::Kind::kObject);
        object ? BeginObject() : BeginArray();
        const JsonNode* child = node.First();
        // With a count of 0 the child pointer is never followed, as nothing need lie there.
        for (std::uint32_t i = 0; i < node.count; ++i, child = child->Next()) {
            if (object) Key(child->name);
            Node(*child);
        }
        return object ? EndObject() : EndArray();
    }
    }
    return *this;
}

std::string JsonText(const JsonNode& value) {
    std::string out;
    CJsonWriter(out).Node(value);
    return out;
}
