#pragma once
#include <cstddef>
#include <string_view>

// UTF-8 straight to the Windows-1250 bytes the library takes, without the round trip through
// UTF-16: the same bytes as ToCp1250, but strict, where ToCp1250 puts '?'.
struct Cp1250Conversion {
    enum class Outcome {
        kDone,
        kZero,       // holds a zero character, which would cut the text short
        kNotUtf8,    // not valid UTF-8 (overlong, a surrogate, cut short, beyond U+10FFFF)
        kNoForm,     // a character that Windows-1250 does not have; `offending` is its UTF-8
    };
    Outcome outcome = Outcome::kDone;
    std::size_t length = 0;          // the bytes written, when done
    std::string_view offending;
};

// The rest of a text from `at` on, where it is more than plain ASCII.
Cp1250Conversion Utf8ToCp1250From(std::string_view utf8, char* out, std::size_t at);

// Writes at most utf8.size() bytes to `out` and no terminating zero. A zero anywhere wins over
// bad UTF-8, and bad UTF-8 anywhere over a character without a Windows-1250 form. Inline for
// the common case, plain ASCII without a zero (the same bytes in both): a record holds hundreds
// of short texts.
inline Cp1250Conversion Utf8ToCp1250(std::string_view utf8, char* out) {
    for (std::size_t at = 0; at < utf8.size(); ++at) {
        const auto c = static_cast<unsigned char>(utf8[at]);
        if (c - 1u >= 0x7Fu) return Utf8ToCp1250From(utf8, out, at);
        out[at] = static_cast<char>(c);
    }
    return {Cp1250Conversion::Outcome::kDone, utf8.size(), {}};
}
