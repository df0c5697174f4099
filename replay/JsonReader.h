#pragma once
#include <string>
#include <string_view>

#include "JsonValue.h"

// Reads one line of JSON (RFC 8259, nothing more lenient). On failure says what was expected
// and at which column, so that a person can find it in a hand-written script.
class CJsonReader {
public:
    static bool Read(std::string_view line, JsonValue& value, std::string& error);

private:
    explicit CJsonReader(std::string_view line) : m_line(line) {}

    bool Value(JsonValue& value, int depth);
    bool Object(JsonValue& value, int depth);
    bool Array(JsonValue& value, int depth);
    bool String(std::string& utf8);
    bool Number(JsonValue& value);
    bool Word(std::string_view word);
    bool Hex4(unsigned& code);
    void Blanks();
    bool Fail(const std::string& what);

    std::string_view m_line;
    std::size_t m_at = 0;
    std::string m_error;
};
