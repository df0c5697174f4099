/*
 * Writes the library's texts as JSON strings, converted from Windows-1250 to UTF-8; a null pointer
 * becomes JSON null, not an empty string.
 */
#include "RecordReader.h"

#include "device/Utf8.h"

std::string CRecordReader::Json(const char* text) {
    std::string out;
    CJsonWriter json(out);
    // The empty name makes Key write a bare value.
    CRecordReader(json).Text({}, text);
    return out;
}

void CRecordReader::Cp1250(std::string_view name, std::string_view bytes) { Key(name).String(Cp1250ToUtf8(bytes)); }

void CRecordReader::Text(std::string_view name, const char* text) {
    if (text) Key(name).String(Cp1250ToUtf8(text));
    else Key(name).Null();
}
