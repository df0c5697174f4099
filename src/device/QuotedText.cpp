/*
 * Escapes byte by byte, so multi-byte UTF-8 characters pass through unchanged.
 */
#include "device/QuotedText.h"

#include <cstdio>

void AppendQuoted(std::string& out, std::string_view utf8, const char* controlEscape) {
    out += '"';
    for (const char c : utf8) {
        // Unsigned, or bytes from 0x80 up could count as controls.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            // Fits seven characters and the terminator; snprintf truncates a longer escape.
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, controlEscape, byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    out += '"';
}
