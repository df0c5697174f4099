/*
 * Turns values into text fields and back for the files that hold the printer's state. Text is
 * escaped so that it cannot contain the separators, which lets Split cut a line before its fields
 * are decoded. Each Encode has to stay in step with its Decode, since fields are known by position
 * alone. Decoding reports malformed text by returning false or an empty optional.
 */
#include "state/StateCodec.h"

#include <cstdio>
#include <cstdlib>

std::uint32_t Crc32(const std::string& data) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const unsigned char byte : data) {
        crc ^= byte;
        // `0u - (crc & 1u)` is all ones when the low bit is set and zero otherwise, so the
        // polynomial is applied without a branch. This is the common reflected CRC-32: "123456789"
        // gives CBF43926.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

std::string Escape(const std::string& text) {
    std::string out;
    for (const unsigned char c : text) {
        // The percent sign is escaped as well, or Unescape would take a literal one for a code.
        // Line ends and bytes from 0x7F up become codes too, which keeps a value on one line of
        // plain ASCII: "a;b" is written as "a%3Bb".
        if (c < 0x20 || c == '%' || c == ';' || c == '=' || c >= 0x7F) {
            char hex[4];
            std::snprintf(hex, sizeof(hex), "%%%02X", c);
            out += hex;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

std::optional<std::string> Unescape(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // Two characters must follow the percent sign: "%41" gives "A", while "%4" is refused.
        if (i + 2 >= text.size()) return std::nullopt;
        char* end = nullptr;
        const std::string hex = text.substr(i + 1, 2);
        const long value = std::strtol(hex.c_str(), &end, 16);
        if (hex.size() != 2 || *end != '\0') return std::nullopt;
        out += static_cast<char>(value);
        i += 2;
    }
    return out;
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        // When no separator is left, `at - start` is at least the length of the rest, and substr
        // stops at the end. Empty parts are kept: "1;2;" gives three parts, and an empty text
        // gives one.
        parts.push_back(text.substr(start, at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

std::optional<long long> Number(const std::string& text) {
    // Without this an empty text would pass as 0, because strtoll stops at once on the terminator
    // that is tested below.
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    if (*end != '\0') return std::nullopt;
    return value;
}

namespace {

std::string DateTimeField(const DateTime& when) {
    char text[40];
    std::snprintf(text, sizeof(text), "%d %d %d %d %d %d", when.year, when.month, when.day, when.hour, when.minute,
                  when.second);
    return text;
}

std::optional<DateTime> ParseDateTime(const std::string& text) {
    DateTime when;
    char tail = 0;
    // `tail` catches anything after the seconds: a seventh conversion makes the count 7 and the
    // text is refused. Only the shape is checked, not whether month or hour is in range.
    if (std::sscanf(text.c_str(), "%d %d %d %d %d %d%c", &when.year, &when.month, &when.day, &when.hour, &when.minute,
                    &when.second, &tail) != 6) {
        return std::nullopt;
    }
    return when;
}

std::optional<CDecimal> ParseMicro(const std::string& text) {
    const auto value = Number(text);
    // Amounts below zero are refused, so a negative one that was encoded would not read back.
    if (!value || *value < 0) return std::nullopt;
    return CDecimal::FromMicro(*value);
}

// One codec per kind of value: the same pair writes and reads it.
}  // namespace

std::string Encode(long long value) { return std::to_string(value); }
std::string Encode(int value) { return std::to_string(value); }
std::string Encode(bool value) { return value ? "1" : "0"; }
std::string Encode(const CDecimal& value) { return std::to_string(value.Micro()); }
std::string Encode(const std::string& text) { return Escape(text); }
std::string Encode(const DateTime& when) { return DateTimeField(when); }
std::string Encode(const VatRate& rate) { return Encode(rate.exempt) + ';' + Encode(rate.percent); }
std::string Encode(const FiscalRecord& r) {
    // The order here is the file format: six fixed fields, then one text per rate letter. Decode
    // below counts and reads them by the same positions.
    std::string line = std::to_string(r.kind) + ';' + DateTimeField(r.when) + ';' + std::to_string(r.receipts) + ';' +
                       std::to_string(r.cancellations) + ';' + std::to_string(r.databaseChanges) + ';' + Escape(r.cancellationTotal);
    for (const std::string& text : r.texts) line += ';' + Escape(text);
    return line;
}

bool Decode(const std::string& text, bool& out) {
    int flag = 0;
    if (!Decode(text, flag)) return false;
    // Any nonzero number reads as true, though Encode writes only 1 or 0.
    out = flag != 0;
    return true;
}
bool Decode(const std::string& text, CDecimal& out) {
    const auto value = ParseMicro(text);
    if (value) out = *value;
    return value.has_value();
}
bool Decode(const std::string& text, std::string& out) {
    auto value = Unescape(text);
    if (value) out = std::move(*value);
    return value.has_value();
}
bool Decode(const std::string& text, DateTime& out) {
    const auto value = ParseDateTime(text);
    if (value) out = *value;
    return value.has_value();
}
bool Decode(const std::string& text, VatRate& out) {
    const auto parts = Split(text, ';');
    if (parts.size() != 2 || !Decode(parts[1], out.percent)) return false;
    // Anything but "1" reads as not exempt, without an error.
    out.exempt = parts[0] == "1";
    return true;
}
bool Decode(const std::string& text, FiscalRecord& r) {
    const auto parts = Split(text, ';');
    if (parts.size() != 6 + kRateLetters) return false;
    // Fields are written into `r` as they decode, so after a failure it may hold a mix of new and
    // earlier values; callers should drop it.
    if (!Decode(parts[0], r.kind) || !Decode(parts[1], r.when) || !Decode(parts[2], r.receipts) ||
        !Decode(parts[3], r.cancellations) || !Decode(parts[4], r.databaseChanges) || !Decode(parts[5], r.cancellationTotal)) {
        return false;
    }
    for (std::size_t t = 0; t < r.texts.size(); ++t) {
        if (!Decode(parts[6 + t], r.texts[t])) return false;
    }
    return true;
}

std::string ReadWholeFile(HANDLE file, bool& ok) {
    std::string data;
    char buffer[65536];
    DWORD got = 0;
    ok = true;
    while (::ReadFile(file, buffer, sizeof(buffer), &got, nullptr)) {
        // A successful read of zero bytes marks the end of the file. A failed read leaves the loop
        // instead, and `ok` is what tells the partial data returned then from a complete file.
        if (got == 0) return data;
        data.append(buffer, got);
    }
    ok = false;
    return data;
}
