/*
 * Turns the JSON members of one record into its native fields, one visited field at a time. A
 * visitor member asks Field for the JSON under its name, checks its kind and range and stores the
 * result, with texts copied into the arena. Faults go through Fail and the walk goes on, so one
 * pass gathers them all. The failed names steer later steps: a bad switch or count silences the
 * checks that lean on it, so a field list must visit it before what depends on it.
 * CheckUnknownFields needs the names gathered by Field, so it comes after the visit.
 */
#include "RecordEncoder.h"

#include <algorithm>

#include "JsonWriter.h"
#include "TextCodec.h"

namespace {
const char* KindName(const JsonNode& value) {
    switch (value.kind) {
    case JsonNode::Kind::kNull: return "null";
    case JsonNode::Kind::kBool: return "true or false";
    case JsonNode::Kind::kNumber: return "a number";
    case JsonNode::Kind::kString: return "a text";
    case JsonNode::Kind::kArray: return "a list";
    case JsonNode::Kind::kObject: return "{...}";
    }
    // Reached only when `kind` holds none of the values above.
    return "?";
}

// A field the tracer could not read holds a note instead of a value: there is nothing to rebuild.
bool NoteInstead(const JsonNode& value, std::string& why) {
    // Only an object can carry a note, so other kinds pass through here untouched.
    const JsonNode* note = value.Is(JsonNode::Kind::kObject) ? value.Find(device::kTraceNote) : nullptr;
    if (!note) return false;
    why = "the trace holds no value here (" + (note->Is(JsonNode::Kind::kString) ? std::string(note->text) : JsonText(*note)) + ")";
    return true;
}
}  // namespace

bool CRecordEncoder::Fail(const FieldPath& path, const std::string& why) {
    m_errors.push_back(path.Text() + ": " + why);
    // The bare name is kept beside the message so that FailedField can look it up without parsing
    // texts.
    m_failed.emplace_back(path.name);
    return false;
}

std::string CRecordEncoder::Error() const {
    std::string all;
    for (const std::string& error : m_errors) all += (all.empty() ? "" : "; ") + error;
    return all;
}

bool CRecordEncoder::FailedField(std::string_view name) const {
    // A list without a count field has an empty name there; that must never match a failure.
    return !name.empty() && std::find(m_failed.begin(), m_failed.end(), name) != m_failed.end();
}

bool CRecordEncoder::Unreadable(const JsonNode& value, const FieldPath& path) {
    std::string why;
    // True in both modes, so the caller stops either way; only the error depends on the mode.
    if (!NoteInstead(value, why)) return false;
    if (!m_before) Fail(path, why);
    return true;
}

const JsonNode* CRecordEncoder::Field(std::string_view name, device::Part part) {
    // Noted before any early return, so that a field of a part that is off is not reported as
    // unknown later.
    m_seen.push_back(name);
    // The library does not read a part that is off; whatever a script wrote there is not sent.
    // Whether a part whose switch was bad is on is not known: its fields are not judged.
    if (!part.on || FailedField(part.flag)) return nullptr;
    // List reads this flag right after Field returns, to tell a written list from a default one.
    m_defaulted = false;
    if (const JsonNode* value = m_fields->Find(name)) return value;
    if (m_before) return nullptr;
    m_defaulted = true;
    if (const JsonNode* value = m_defaults ? m_defaults->Find(name) : nullptr) return value;
    Fail(Path(name), "missing");
    return nullptr;
}

bool CRecordEncoder::Integer(const JsonNode* value, const FieldPath& path, std::int64_t low, std::int64_t high,
                             std::int64_t& number) {
    if (!value) return Fail(path, "missing");
    // A note is an object, so it has to be caught before the kind test, which would call it a
    // wrong kind.
    if (Unreadable(*value, path)) return false;
    if (!value->Is(JsonNode::Kind::kNumber)) return Fail(path, std::string("expected a number, not ") + KindName(*value));
    // The conversion comes first, so the range is compared only on a number that was read. For a
    // byte, 256 ends as "256 is not a whole number from 0 to 255". `number` may be changed even on
    // failure: use it only after true.
    if (!value->Integer(number) || number < low || number > high)
        return Fail(path, std::string(value->text) + " is not a whole number from " + std::to_string(low) + " to " + std::to_string(high));
    return true;
}

bool CRecordEncoder::Text(const JsonNode* value, const FieldPath& path, const char*& text) {
    if (!value) return Fail(path, "missing");
    if (value->Is(JsonNode::Kind::kString)) {
        // Never longer than the UTF-8, and a zero after it.
        char* stored = m_arena.Open(value->text.size() + 1);
        const Cp1250Conversion converted = Utf8ToCp1250(value->text, stored);
        if (converted.outcome != Cp1250Conversion::Outcome::kDone) return Fail(path, Cp1250Refusal(converted));
        stored[converted.length] = '\0';
        // Open took room for the longest outcome and Keep claims only what was used: a single "ą"
        // is two bytes in UTF-8, so 3 are opened and 2 kept.
        m_arena.Keep(converted.length + 1);
        text = stored;
        return true;
    }
    // Null succeeds with a null pointer, unlike an empty text, which points at a zero byte.
    if (value->Is(JsonNode::Kind::kNull)) {
        text = nullptr;
        return true;
    }
    if (Unreadable(*value, path)) return false;
    return Fail(path, std::string("expected a text, not ") + KindName(*value));
}

void CRecordEncoder::Byte(std::string_view name, std::uint8_t& field) {
    if (const JsonNode* value = Field(name)) ByteAt(value, Path(name), field);
}

void CRecordEncoder::Number(std::string_view name, std::int32_t& field) {
    std::int64_t number = 0;
    // The range is checked in 64 bits, so the cast below cannot cut the number.
    if (const JsonNode* value = Field(name); value && Integer(value, Path(name), INT32_MIN, INT32_MAX, number))
        field = static_cast<std::int32_t>(number);
}

void CRecordEncoder::HexWord(std::string_view name, std::uint32_t& field) {
    const JsonNode* value = Field(name);
    if (!value || Unreadable(*value, Path(name))) return;
    // A JSON number is refused even when it would fit; only the text form is read.
    if (!value->Is(JsonNode::Kind::kString) || !device::ReadHexWord(value->text, field))
        Fail(Path(name), "expected a word as a text like \"0x0000001F\"");
}

void CRecordEncoder::Letter(std::string_view name, char& field) {
    const JsonNode* value = Field(name);
    if (!value) return;
    const char* text = nullptr;
    // Converting first lets ReadLetter see Windows-1250, where a Polish letter is one byte and not
    // two. Null is read like an empty text.
    if (!Text(value, Path(name), text)) return;
    if (!device::ReadLetter(text ? text : "", field)) Fail(Path(name), "expected one letter or \"\", not " + JsonText(*value));
}

// `value` must not be null: it is looked into before any check.
void CRecordEncoder::ValueAt(const JsonNode* value, const FieldPath& path, LB_VALUE& field) {
    // The number's text alone stands for a value whose reserved word is 0.
    if (value->Is(JsonNode::Kind::kString) || value->Is(JsonNode::Kind::kNull)) {
        field.reserved = 0;
        Text(value, path.Part(device::kTraceText), field.text);
        return;
    }
    if (Unreadable(*value, path)) return;
    if (!value->Is(JsonNode::Kind::kObject)) {
        Fail(path, std::string("expected {\"reserved\":0,\"text\":\"...\"} or a text, not ") + KindName(*value));
        return;
    }
    // The loop runs to the end before giving up, so that each unknown member is named.
    bool known = true;
    const JsonNode* member = value->First();
    for (std::uint32_t i = 0; i < value->count; ++i, member = member->Next())
        if (member->name != device::kTraceReserved && member->name != device::kTraceText)
            known = Fail(path.Part(member->name), "no such field in a value (only reserved and text)");
    if (!known) return;
    std::int64_t reserved = 0;
    // The reserved word may be left out and is then 0, but a missing text is an error, raised by
    // Text below.
    if (const JsonNode* word = value->Find(device::kTraceReserved);
        word && !Integer(word, path.Part(device::kTraceReserved), INT32_MIN, INT32_MAX, reserved))
        return;
    field.reserved = static_cast<std::int32_t>(reserved);
    Text(value->Find(device::kTraceText), path.Part(device::kTraceText), field.text);
}

void CRecordEncoder::Value(std::string_view name, LB_VALUE& field, device::Part part) {
    if (const JsonNode* value = Field(name, part)) ValueAt(value, Path(name), field);
}

const JsonNode* CRecordEncoder::FixedList(std::string_view name, std::size_t length) {
    const JsonNode* list = Field(name);
    if (!list || Unreadable(*list, Path(name))) return nullptr;
    if (!list->Is(JsonNode::Kind::kArray)) {
        Fail(Path(name), std::string("expected a list, not ") + KindName(*list));
        return nullptr;
    }
    // Bytes steps through exactly this many entries without testing for the end, so a shorter list
    // must not get past here.
    if (list->count != length) {
        Fail(Path(name), "holds " + std::to_string(list->count) + " entries; the record has exactly " + std::to_string(length));
        return nullptr;
    }
    return list;
}

bool CRecordEncoder::CheckCount(std::string_view name, const JsonNode& list, const device::Count& count) {
    if (Unreadable(list, Path(name))) return false;
    if (!list.Is(JsonNode::Kind::kArray)) return Fail(Path(name), std::string("expected a list, not ") + KindName(list));
    const std::size_t entries = list.count;
    // The limit goes first: a list too long for the record is wrong whatever its count says. Below
    // it, 3 entries against a count field of 2 are reported with that field's name and value.
    if (entries > count.limit)
        return Fail(Path(name), "holds " + std::to_string(entries) + " entries; the record allows at most " +
                                    std::to_string(count.limit));
    if (entries == count.Entries()) return true;
    if (count.field.empty())
        return Fail(Path(name), "holds " + std::to_string(entries) + " entries; the record has exactly " + std::to_string(count.limit));
    return Fail(Path(name), "holds " + std::to_string(entries) + " entries, but " + std::string(count.field) + " is " +
                                std::to_string(count.value));
}

// A short fixed array (the seven rates, the lines of an end) is passed whole, as the program
// passes it, zero beyond the count; other lists are as long as their counts, and never empty,
// so that the record never points at nothing.
std::size_t CRecordEncoder::Slots(std::size_t entries, const device::Count& count) {
    constexpr std::size_t kWholeArrayUpTo = 16;
    const std::size_t slots = count.limit <= kWholeArrayUpTo ? count.limit : entries;
    // With 3 entries, a limit of 7 gives 7 slots and a limit of 100 gives 3; no entries under a
    // limit of 100 give 1. A defaulted list skips CheckCount, so the slots are also kept from
    // falling below the entries that List will write.
    return slots < entries ? entries : slots == 0 ? 1 : slots;
}

void CRecordEncoder::ByteAt(const JsonNode* value, const FieldPath& path, std::uint8_t& field) {
    std::int64_t number = 0;
    if (Integer(value, path, 0, 255, number)) field = static_cast<std::uint8_t>(number);
}

// Must run while m_fields is still set, which Walk sees to.
void CRecordEncoder::CheckUnknownFields() {
    const JsonNode* member = m_fields->First();
    for (std::uint32_t i = 0; i < m_fields->count; ++i, member = member->Next())
        if (std::find(m_seen.begin(), m_seen.end(), member->name) == m_seen.end())
            Fail(Path(member->name), "no such field in this record");
}
