#include "RecordReader.h"

#include <cstdio>

void CRecordReader::HexWord(std::string_view name, const std::uint32_t& field) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(field));
    Add(name, JsonValue::String(text));
}

JsonValue CRecordReader::ValueOf(const LB_VALUE& value) {
    JsonValue out = JsonValue::Object();
    out.Add("reserved", JsonValue::Number(value.reserved));
    out.Add("text", Text(value.text));
    return out;
}
