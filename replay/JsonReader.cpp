#include "JsonReader.h"

namespace {
// Deep enough for any record; a hostile line cannot exhaust the stack.
constexpr int kMaxDepth = 32;

void AppendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

bool Digit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

bool CJsonReader::Read(std::string_view line, JsonValue& value, std::string& error) {
    CJsonReader reader(line);
    reader.Blanks();
    if (!reader.Value(value, 0)) {
        error = reader.m_error;
        return false;
    }
    reader.Blanks();
    if (reader.m_at != line.size()) {
        reader.Fail("the end of the line");
        error = reader.m_error;
        return false;
    }
    return true;
}

bool CJsonReader::Fail(const std::string& what) {
    if (m_error.empty()) m_error = "not JSON: expected " + what + " at column " + std::to_string(m_at + 1);
    return false;
}

void CJsonReader::Blanks() {
    while (m_at < m_line.size() && (m_line[m_at] == ' ' || m_line[m_at] == '\t' || m_line[m_at] == '\r' || m_line[m_at] == '\n'))
        ++m_at;
}

bool CJsonReader::Value(JsonValue& value, int depth) {
    if (depth > kMaxDepth) return Fail("no deeper nesting");
    if (m_at >= m_line.size()) return Fail("a value");
    switch (m_line[m_at]) {
    case '{': return Object(value, depth + 1);
    case '[': return Array(value, depth + 1);
    case '"': value.kind = JsonValue::Kind::kString; return String(value.text);
    case 't': value.kind = JsonValue::Kind::kBool; value.text = "true"; return Word("true");
    case 'f': value.kind = JsonValue::Kind::kBool; value.text = "false"; return Word("false");
    case 'n': value.kind = JsonValue::Kind::kNull; return Word("null");
    default: return Number(value);
    }
}

bool CJsonReader::Object(JsonValue& value, int depth) {
    value = JsonValue::Object();
    ++m_at;
    Blanks();
    if (m_at < m_line.size() && m_line[m_at] == '}') {
        ++m_at;
        return true;
    }
    for (;;) {
        Blanks();
        if (m_at >= m_line.size() || m_line[m_at] != '"') return Fail("a name in double quotes");
        std::string name;
        if (!String(name)) return false;
        Blanks();
        if (m_at >= m_line.size() || m_line[m_at] != ':') return Fail("':'");
        ++m_at;
        Blanks();
        JsonValue member;
        if (!Value(member, depth)) return false;
        value.Add(std::move(name), std::move(member));
        Blanks();
        if (m_at < m_line.size() && m_line[m_at] == ',') {
            ++m_at;
            continue;
        }
        if (m_at < m_line.size() && m_line[m_at] == '}') {
            ++m_at;
            return true;
        }
        return Fail("',' or '}'");
    }
}

bool CJsonReader::Array(JsonValue& value, int depth) {
    value = JsonValue::Array();
    ++m_at;
    Blanks();
    if (m_at < m_line.size() && m_line[m_at] == ']') {
        ++m_at;
        return true;
    }
    for (;;) {
        Blanks();
        JsonValue item;
        if (!Value(item, depth)) return false;
        value.items.push_back(std::move(item));
        Blanks();
        if (m_at < m_line.size() && m_line[m_at] == ',') {
            ++m_at;
            continue;
        }
        if (m_at < m_line.size() && m_line[m_at] == ']') {
            ++m_at;
            return true;
        }
        return Fail("',' or ']'");
    }
}

bool CJsonReader::Hex4(unsigned& code) {
    code = 0;
    for (int i = 0; i < 4; ++i, ++m_at) {
        if (m_at >= m_line.size()) return Fail("four hex digits");
        const char c = m_line[m_at];
        code <<= 4;
        if (Digit(c)) code |= static_cast<unsigned>(c - '0');
        else if (c >= 'a' && c <= 'f') code |= static_cast<unsigned>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F') code |= static_cast<unsigned>(c - 'A' + 10);
        else return Fail("four hex digits");
    }
    return true;
}

bool CJsonReader::String(std::string& utf8) {
    ++m_at;
    for (;;) {
        if (m_at >= m_line.size()) return Fail("'\"' to end the text");
        const char c = m_line[m_at];
        if (c == '"') {
            ++m_at;
            return true;
        }
        if (static_cast<unsigned char>(c) < 0x20) return Fail("no control character inside a text (write it as \\u00XX)");
        if (c != '\\') {
            utf8 += c;
            ++m_at;
            continue;
        }
        if (++m_at >= m_line.size()) return Fail("an escape");
        const char escape = m_line[m_at++];
        switch (escape) {
        case '"': utf8 += '"'; break;
        case '\\': utf8 += '\\'; break;
        case '/': utf8 += '/'; break;
        case 'b': utf8 += '\b'; break;
        case 'f': utf8 += '\f'; break;
        case 'n': utf8 += '\n'; break;
        case 'r': utf8 += '\r'; break;
        case 't': utf8 += '\t'; break;
        case 'u': {
            unsigned code = 0;
            if (!Hex4(code)) return false;
            if (code >= 0xD800 && code < 0xDC00) {
                unsigned low = 0;
                if (m_line.substr(m_at, 2) != "\\u") return Fail("the second half of a surrogate pair");
                m_at += 2;
                if (!Hex4(low)) return false;
                if (low < 0xDC00 || low >= 0xE000) return Fail("the second half of a surrogate pair");
                code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
            } else if (code >= 0xDC00 && code < 0xE000) {
                return Fail("a surrogate pair in the right order");
            }
            AppendUtf8(utf8, code);
            break;
        }
        default: --m_at; return Fail("one of \\\" \\\\ \\/ \\b \\f \\n \\r \\t \\u");
        }
    }
}

bool CJsonReader::Number(JsonValue& value) {
    const std::size_t start = m_at;
    if (m_at < m_line.size() && m_line[m_at] == '-') ++m_at;
    if (m_at >= m_line.size() || !Digit(m_line[m_at])) {
        m_at = start;
        return Fail("a value");
    }
    if (m_line[m_at] == '0') ++m_at;
    else while (m_at < m_line.size() && Digit(m_line[m_at])) ++m_at;
    if (m_at < m_line.size() && m_line[m_at] == '.') {
        ++m_at;
        if (m_at >= m_line.size() || !Digit(m_line[m_at])) return Fail("a digit after '.'");
        while (m_at < m_line.size() && Digit(m_line[m_at])) ++m_at;
    }
    if (m_at < m_line.size() && (m_line[m_at] == 'e' || m_line[m_at] == 'E')) {
        ++m_at;
        if (m_at < m_line.size() && (m_line[m_at] == '+' || m_line[m_at] == '-')) ++m_at;
        if (m_at >= m_line.size() || !Digit(m_line[m_at])) return Fail("a digit in the exponent");
        while (m_at < m_line.size() && Digit(m_line[m_at])) ++m_at;
    }
    value.kind = JsonValue::Kind::kNumber;
    value.text = std::string(m_line.substr(start, m_at - start));
    return true;
}

bool CJsonReader::Word(std::string_view word) {
    if (m_line.substr(m_at, word.size()) != word) return Fail("a value");
    m_at += word.size();
    return true;
}
