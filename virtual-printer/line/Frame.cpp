/*
 * Builds one sequence by appending escaped fields to a body, which Bytes then wraps in brackets
 * and a checksum. Request("A").Number(5).Number(7) gives the body "A 5;7" and the bytes "[A
 * 5;7]#58".
 */
#include "line/Frame.h"

#include <cstdio>

CFrame CFrame::Request(std::string_view command) { return CFrame(std::string(command)); }

CFrame CFrame::Answer(std::string_view command, int result) {
    return CFrame(std::string(command) + "=" + std::to_string(result));
}

CFrame& CFrame::Text(const char* text) {
    m_body += m_hasField ? ';' : ' ';
    m_hasField = true;
    if (text == nullptr) {
        m_body += "<null>";
        return *this;
    }
    for (const char* p = text; *p != '\0'; ++p) {
        // Without the unsigned cast, bytes from 0x80 up could be negative where char is signed,
        // and would be escaped as control bytes.
        const auto c = static_cast<unsigned char>(*p);
        if (c < 0x20) {
            char hex[8];
            std::snprintf(hex, sizeof(hex), "\\x%02X", c);
            m_body += hex;
        } else if (c == '\\') {
            m_body += "\\\\";
        } else {
            m_body += static_cast<char>(c);
        }
    }
    return *this;
}

CFrame& CFrame::Number(long long value) { return Text(std::to_string(value).c_str()); }

CFrame& CFrame::Fields(const CRequestFields& fields) {
    for (const auto& item : fields.Items()) Text(item ? item->c_str() : nullptr);
    return *this;
}

std::string CFrame::Bytes() const {
    // Covers the escaped body, separators included, but not the brackets.
    unsigned char check = 0;
    for (const char c : m_body) check ^= static_cast<unsigned char>(c);
    char tail[8];
    std::snprintf(tail, sizeof(tail), "]#%02X", check);
    return "[" + m_body + tail;
}
