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
    // Each reads one value at the cursor into the array, with whatever it holds.
    bool Value(int depth);
    bool Object(std::size_t index, int depth);
    bool Array(std::size_t index, int depth);
    bool String(std::string_view& utf8);
    bool Escapes(const char* plain, std::string_view& utf8);
    bool Number(std::size_t index);
    bool Word(std::string_view word);
    bool Hex4(unsigned& code);
    void Blanks() {
        while (m_at != m_end && (*m_at == ' ' || *m_at == '\t' || *m_at == '\r' || *m_at == '\n')) ++m_at;
    }
    bool At(char c) const { return m_at != m_end && *m_at == c; }
    bool Fail(const std::string& what);

    const char* m_begin = nullptr;   // the line
    const char* m_at = nullptr;      // the cursor
    const char* m_end = nullptr;
    std::string m_error;
    std::vector<JsonNode> m_nodes;
    // The texts that had escapes, written out: never longer than the line, and room for the
    // whole line is reserved first, so that it never moves while a line is read.
    std::string m_unescaped;
};
