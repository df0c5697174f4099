#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "JsonNode.h"

// Reads one line of JSON (RFC 8259, nothing more lenient) into values that point into the line.
// On failure says what was expected and at which column, so that a person can find it in a
// hand-written script. One reader serves line after line and keeps its room between them.
class CJsonReader {
public:
    // The line's value, valid while `line` is and until the next Read; null with `error` set
    // when the line is not JSON.
    const JsonNode* Read(std::string_view line, std::string& error);

private:
    bool Value(std::string_view name, int depth);
    bool Object(std::size_t index, int depth);
    bool Array(std::size_t index, int depth);
    bool String(std::string_view& utf8);
    bool Escapes(std::string_view plain, std::string_view& utf8);
    bool Number(std::size_t index);
    bool Word(std::string_view word);
    bool Hex4(unsigned& code);
    void Blanks();
    bool Fail(const std::string& what);

    std::string_view m_line;
    std::size_t m_at = 0;
    std::string m_error;
    std::vector<JsonNode> m_nodes;
    // The texts that had escapes, written out: never longer than the line, and room for the
    // whole line is reserved first, so that it never moves while a line is read.
    std::string m_unescaped;
};
