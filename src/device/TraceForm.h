#pragma once
// A record's trace form: how each kind of field of the field lists (RecordFields.h) stands in a
// trace. The tracer writes it for what a caller passed, the replay reads it to build the call
// and writes what the library filled in it to compare with the recording; all of them go
// through here, so that the three cannot drift apart.
//
//     Byte, Number          a number
//     HexWord               a text "0x%08X"
//     Letter                a text of one character, "" for none
//     Bytes, ByteList       a list of numbers
//     Text                  a text, null for a null pointer
//     Value                 {"reserved": number, "text": text}; read back also from the text alone (reserved 0)
//     TextList, ValueList   a list of these, null for a null pointer
//     RateTexts             one text per rate letter, named prefix + letter
//
// A field whose part is off is not read by the library: the replay leaves it out, the tracer
// notes that it did not follow it. Where the tracer cannot read a value it writes {"note": why}
// (with "address") in its place; a text read only in part is {"text": ..., "note": why}.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "device/RecordFields.h"

namespace device {

inline constexpr std::string_view kTraceReserved = "reserved";   // the members of a value
inline constexpr std::string_view kTraceText = "text";
inline constexpr std::string_view kTraceNote = "note";           // in place of a value the tracer could not read
inline constexpr std::string_view kTraceAddress = "address";     // beside the note: where the pointer pointed

// A hex word as the trace shows it: "0x" and eight upper-case digits.
struct HexWordText {
    char text[11];
    std::string_view View() const { return {text, 10}; }
};

inline HexWordText FormatHexWord(std::uint32_t word) {
    HexWordText out{};
    std::snprintf(out.text, sizeof out.text, "0x%08X", static_cast<unsigned>(word));
    return out;
}

// Reads "0x" and one to eight hex digits, nothing after them.
inline bool ReadHexWord(std::string_view text, std::uint32_t& word) {
    if (text.size() < 3 || text.size() > 10 || text[0] != '0' || text[1] != 'x') return false;
    std::uint32_t value = 0;
    for (const char c : text.substr(2)) {
        const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
        if (digit < 0) return false;
        value = value << 4 | static_cast<std::uint32_t>(digit);
    }
    word = value;
    return true;
}

// A letter's Windows-1250 bytes: the letter, or nothing for the zero that means none.
inline std::string_view LetterBytes(const char& letter) { return {&letter, letter == 0 ? 0u : 1u}; }

// Reads a letter from its Windows-1250 bytes; false when there is more than one.
inline bool ReadLetter(std::string_view cp1250, char& letter) {
    if (cp1250.size() > 1) return false;
    letter = cp1250.empty() ? '\0' : cp1250[0];
    return true;
}

// Writes a record in its trace form into `Out`, a sink that decides only how things are stored
// and how a pointer is read (the tracer probes the caller's memory first):
//
//     struct Out {
//         void Number(std::string_view name, std::int64_t value);
//         void Ascii(std::string_view name, std::string_view text);     // a text made here (a hex word)
//         void Cp1250(std::string_view name, std::string_view bytes);   // a text held in the record
//         void Text(std::string_view name, const char* text);           // a text behind a pointer
//         void Unused(std::string_view name, const void* pointer);      // a field of a part that is off
//         void BeginList(std::string_view name);                       // a list held in the record
//         // A list behind a pointer, `bytes` long: false when the sink wrote why it cannot be read.
//         bool BeginListAt(std::string_view name, const void* list, std::size_t bytes);
//         void EndList();
//         void BeginValue(std::string_view name);                      // then its reserved word and its text
//         void EndValue();
//     };
//
// A list's entries are written with an empty name.
template <class Out>
class CTraceFormWriter {
public:
    explicit CTraceFormWriter(Out& out) : m_out(out) {}

    template <class R>
    static void Write(const R& record, Out& out) {
        CTraceFormWriter writer(out);
        Visit(record, writer);
    }
    // A record whose fields depend on the kind the library reported beside it.
    template <class R>
    static void Write(const R& record, std::uint8_t kind, Out& out) {
        CTraceFormWriter writer(out);
        Visit(record, kind, writer);
    }
    static void WriteValue(Out& out, std::string_view name, const LB_VALUE& value) {
        out.BeginValue(name);
        out.Number(kTraceReserved, value.reserved);
        out.Text(kTraceText, value.text);
        out.EndValue();
    }

    // The visitor's side.
    void Byte(std::string_view name, std::uint8_t field) { m_out.Number(name, field); }
    void Number(std::string_view name, std::int32_t field) { m_out.Number(name, field); }
    void HexWord(std::string_view name, std::uint32_t field) { m_out.Ascii(name, FormatHexWord(field).View()); }
    void Letter(std::string_view name, const char& field) { m_out.Cp1250(name, LetterBytes(field)); }
    template <std::size_t N>
    void Bytes(std::string_view name, const std::uint8_t (&field)[N]) {
        m_out.BeginList(name);
        for (const std::uint8_t byte : field) m_out.Number({}, byte);
        m_out.EndList();
    }
    void Text(std::string_view name, const char* field, Part part = {}) {
        if (part.on) m_out.Text(name, field);
        else m_out.Unused(name, field);
    }
    void Value(std::string_view name, const LB_VALUE& field, Part part = {}) {
        if (part.on) WriteValue(m_out, name, field);
        else m_out.Unused(name, field.text);
    }
    template <class P>
    void TextList(std::string_view name, P field, Count count, Part part = {}) {
        List<const char*>(name, field, count, part, [this](const char* text) { m_out.Text({}, text); });
    }
    template <class P>
    void ValueList(std::string_view name, P field, Count count, Part part = {}) {
        List<LB_VALUE>(name, field, count, part, [this](const LB_VALUE& value) { WriteValue(m_out, {}, value); });
    }
    template <class P>
    void ByteList(std::string_view name, P field, Count count, Part part = {}) {
        List<std::uint8_t>(name, field, count, part, [this](std::uint8_t byte) { m_out.Number({}, byte); });
    }
    void RateTexts(std::string_view prefix, const char* const (&field)[kRateLetterCount]) {
        for (std::size_t i = 0; i < kRateLetterCount; ++i) m_out.Text(RateFieldName(prefix, i), field[i]);
    }

private:
    // Entries are copied out one by one: a caller's list need not be aligned.
    template <class T, class P, class Entry>
    void List(std::string_view name, P field, const Count& count, Part part, Entry entry) {
        if (!part.on) return m_out.Unused(name, field);
        const std::size_t entries = count.Entries();
        if (!m_out.BeginListAt(name, field, entries * sizeof(T))) return;
        for (std::size_t i = 0; i < entries; ++i) {
            T item{};
            std::memcpy(&item, field + i, sizeof item);
            entry(item);
        }
        m_out.EndList();
    }

    Out& m_out;
};

}  // namespace device
