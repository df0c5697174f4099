/*
 * Parses a line by recursive descent, with the methods moving one shared cursor, m_at. Value
 * appends a node before reading what it holds, so a parent precedes its children in m_nodes. Texts
 * without escapes become views into the line, and the others are decoded into m_unescaped. A false
 * return travels straight up to Read, which hands out the recorded error.
 */
#include "JsonReader.h"

namespace {
// Deep enough for any record; a hostile line cannot exhaust the stack.
constexpr int kMaxDepth = 32;

// Splits the code into six-bit groups from the low end: U+20AC becomes E2 82 AC. Surrogates are
// dealt with in Escapes before this is called.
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

const JsonNode* CJsonReader::Read(std::string_view line, std::string& error) {
    m_begin = m_at = line.data();
    m_end = m_begin + line.size();
    m_error.clear();
    m_nodes.clear();
    m_unescaped.clear();
    m_unescaped.reserve(line.size());
    Blanks();
    if (!Value(0)) {
        error = m_error;
        return nullptr;
    }
    Blanks();
    // A complete value with something after it is refused: "1 2" fails at column 3.
    if (m_at != m_end) {
        Fail("the end of the line");
        error = m_error;
        return nullptr;
    }
    // Taken only after the last node is in, as adding nodes can move the array.
    return m_nodes.data();
}

bool CJsonReader::Fail(const std::string& what) {
    // The first fault wins, and its column counts bytes from 1 at the cursor, so callers place
    // m_at before failing. The false result lets them return this call directly.
    if (m_error.empty()) m_error = "not JSON: expected " + what + " at column " + std::to_string(m_at - m_begin + 1);
    return false;
}

bool CJsonReader::Value(int depth) {
    // The outermost value has depth 0 and each bracket adds one, so 33 nested empty lists are read
    // and a 34th is refused.
    if (depth > kMaxDepth) return Fail("no deeper nesting");
    if (m_at == m_end) return Fail("a value");
    // Containers get the index, not the reference, because reading their children can move the
    // array and leave `node` dangling.
    const std::size_t index = m_nodes.size();
    JsonNode& node = m_nodes.emplace_back();
    switch (*m_at) {
    case '{': return Object(index, depth + 1);
    case '[': return Array(index, depth + 1);
    case '"': node.kind = JsonNode::Kind::kString; return String(node.text);
    case 't': node.kind = JsonNode::Kind::kBool; node.text = "true"; return Word("true");
    case 'f': node.kind = JsonNode::Kind::kBool; node.text = "false"; return Word("false");
    case 'n': node.kind = JsonNode::Kind::kNull; return Word("null");
    // Any other character lands here too, and Number reports it as a missing value.
    default: return Number(index);
    }
}

// The members follow the object in the array; its size is known once the last one is read.
bool CJsonReader::Object(std::size_t index, int depth) {
    m_nodes[index].kind = JsonNode::Kind::kObject;
    ++m_at;
    Blanks();
    if (At('}')) {
        ++m_at;
        return true;
    }
    // The count starts at 1 because the empty object has returned already. After a comma another
    // name is required, so {"a":1,} is refused.
    for (std::uint32_t count = 1;; ++count) {
        Blanks();
        if (!At('"')) return Fail("a name in double quotes");
        std::string_view name;
        if (!String(name)) return false;
        Blanks();
        if (!At(':')) return Fail("':'");
        ++m_at;
        Blanks();
        // The member's node will be the next one added. Its name is set through the index after
        // Value, which may have moved the array.
        const std::size_t member = m_nodes.size();
        if (!Value(depth)) return false;
        m_nodes[member].name = name;
        Blanks();
        if (At(',')) {
            ++m_at;
            continue;
        }
        if (At('}')) {
            ++m_at;
            m_nodes[index].count = count;
            m_nodes[index].size = static_cast<std::uint32_t>(m_nodes.size() - index);
            return true;
        }
        return Fail("',' or '}'");
    }
}

bool CJsonReader::Array(std::size_t index, int depth) {
    m_nodes[index].kind = JsonNode::Kind::kArray;
    ++m_at;
    Blanks();
    if (At(']')) {
        ++m_at;
        return true;
    }
    for (std::uint32_t count = 1;; ++count) {
        Blanks();
        if (!Value(depth)) return false;
        Blanks();
        if (At(',')) {
            ++m_at;
            continue;
        }
        if (At(']')) {
            ++m_at;
            m_nodes[index].count = count;
            // Spans all nested nodes, so that Next can skip them: in [1,[2,3]] the outer list has
            // count 2 and size 5, the inner one count 2 and size 3.
            m_nodes[index].size = static_cast<std::uint32_t>(m_nodes.size() - index);
            return true;
        }
        return Fail("',' or ']'");
    }
}

bool CJsonReader::Hex4(unsigned& code) {
    code = 0;
    for (int i = 0; i < 4; ++i, ++m_at) {
        if (m_at == m_end) return Fail("four hex digits");
        const char c = *m_at;
        code <<= 4;
        if (Digit(c)) code |= static_cast<unsigned>(c - '0');
        else if (c >= 'a' && c <= 'f') code |= static_cast<unsigned>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F') code |= static_cast<unsigned>(c - 'A' + 10);
        else return Fail("four hex digits");
    }
    return true;
}

// Most texts hold no escape: they stay where they are in the line.
bool CJsonReader::String(std::string_view& utf8) {
    const char* const start = ++m_at;
    const char* at = start;
    while (at != m_end) {
        const auto c = static_cast<unsigned char>(*at);
        if (c == '"' || c == '\\' || c < 0x20) break;
        ++at;
    }
    m_at = at;
    if (At('"')) {
        ++m_at;
        utf8 = std::string_view(start, static_cast<std::size_t>(at - start));
        return true;
    }
    // Reached at a backslash, a control character or the end of the line; Escapes tells the three
    // apart.
    return Escapes(start, utf8);
}

// The rest of a text from the first escape (or the fault) on, written out after what came
// before it, from `plain` on.
bool CJsonReader::Escapes(const char* plain, std::string_view& utf8) {
    // Earlier decoded texts of this line stay in front, as their nodes still point there.
    const std::size_t from = m_unescaped.size();
    m_unescaped.append(plain, m_at);
    for (;;) {
        if (m_at == m_end) return Fail("'\"' to end the text");
        const char c = *m_at;
        if (c == '"') {
            ++m_at;
            utf8 = std::string_view(m_unescaped).substr(from);
            return true;
        }
        if (static_cast<unsigned char>(c) < 0x20) return Fail("no control character inside a text (write it as \\u00XX)");
        if (c != '\\') {
            m_unescaped += c;
            ++m_at;
            continue;
        }
        if (++m_at == m_end) return Fail("an escape");
        const char escape = *m_at++;
        switch (escape) {
        case '"': m_unescaped += '"'; break;
        case '\\': m_unescaped += '\\'; break;
        case '/': m_unescaped += '/'; break;
        case 'b': m_unescaped += '\b'; break;
        case 'f': m_unescaped += '\f'; break;
        case 'n': m_unescaped += '\n'; break;
        case 'r': m_unescaped += '\r'; break;
        case 't': m_unescaped += '\t'; break;
        case 'u': {
            unsigned code = 0;
            if (!Hex4(code)) return false;
            if (code >= 0xD800 && code < 0xDC00) {
                unsigned low = 0;
                if (m_end - m_at < 2 || m_at[0] != '\\' || m_at[1] != 'u') return Fail("the second half of a surrogate pair");
                m_at += 2;
                if (!Hex4(low)) return false;
                if (low < 0xDC00 || low >= 0xE000) return Fail("the second half of a surrogate pair");
                code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
            } else if (code >= 0xDC00 && code < 0xE000) {
                return Fail("a surrogate pair in the right order");
            }
            AppendUtf8(m_unescaped, code);
            break;
        }
        // Steps back so that the column names the character after the backslash.
        default: --m_at; return Fail("one of \\\" \\\\ \\/ \\b \\f \\n \\r \\t \\u");
        }
    }
}

bool CJsonReader::Number(std::size_t index) {
    const char* const start = m_at;
    const auto digits = [&] {
        while (m_at != m_end && Digit(*m_at)) ++m_at;
    };
    if (At('-')) ++m_at;
    if (m_at == m_end || !Digit(*m_at)) {
        // Back to the start, so that a lone '-' is reported at the sign.
        m_at = start;
        return Fail("a value");
    }
    // A leading zero stands alone: in "012" the number ends after the 0 and the caller refuses the
    // rest.
    if (*m_at == '0') ++m_at;
    else digits();
    if (At('.')) {
        ++m_at;
        if (m_at == m_end || !Digit(*m_at)) return Fail("a digit after '.'");
        digits();
    }
    if (At('e') || At('E')) {
        ++m_at;
        if (At('+') || At('-')) ++m_at;
        if (m_at == m_end || !Digit(*m_at)) return Fail("a digit in the exponent");
        digits();
    }
    m_nodes[index].kind = JsonNode::Kind::kNumber;
    m_nodes[index].text = std::string_view(start, static_cast<std::size_t>(m_at - start));
    return true;
}

bool CJsonReader::Word(std::string_view word) {
    // The length is compared first, so a line ending in "tru" is not read past its end.
    if (static_cast<std::size_t>(m_end - m_at) < word.size() || std::string_view(m_at, word.size()) != word) return Fail("a value");
    m_at += word.size();
    return true;
}
