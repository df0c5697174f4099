/*
 * Reads the fields of a writtenBack object by name into native values. A missing or unfit number,
 * or an unfit text, does not stop the reading but clears m_ok, which stays false whatever is read
 * afterwards.
 */
#include "WrittenBackRecord.h"

#include "device/Utf8ToCp1250.h"

const JsonNode* CWrittenBackRecord::Member(std::string_view name) {
    const JsonNode* value = m_object->Find(name);
    if (!value) m_ok = false;
    return value;
}

std::int64_t CWrittenBackRecord::Whole(std::string_view name, std::int64_t low, std::int64_t high) {
    const JsonNode* value = Member(name);
    std::int64_t number = 0;
    if (!value || !value->Integer(number) || number < low || number > high) {
        // The 0 only fills the place; m_ok tells it from a 0 that was really written.
        m_ok = false;
        return 0;
    }
    return number;
}

void CWrittenBackRecord::Text(std::string_view name, const char*& field) {
    // A text left out of a script is a null pointer, as one the tracer saw null: its reader decides.
    field = nullptr;
    const JsonNode* value = m_object->Find(name);
    if (!value || value->Is(JsonNode::Kind::kNull)) return;
    if (!value->Is(JsonNode::Kind::kString)) {
        m_ok = false;
        return;
    }
    // Windows-1250 takes one byte for a character and UTF-8 at least one, so the UTF-8 length is
    // room enough: "ł" goes from 2 bytes to 1.
    std::string& text = m_texts.emplace_back(value->text.size(), '\0');
    const Cp1250Conversion converted = Utf8ToCp1250(value->text, text.data());
    if (converted.outcome != Cp1250Conversion::Outcome::kDone) {
        m_ok = false;
        return;
    }
    text.resize(converted.length);
    field = text.c_str();
}
