#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "Arena.h"
#include "FieldDefaults.h"
#include "FieldPath.h"
#include "JsonNode.h"
#include "device/TraceForm.h"

// Builds a record from its decoded fields, walked by the record's field list: texts in
// Windows-1250, lists as long as their counts, a part switched off left zero as a fresh
// record has it, a field left out as the program's dialog sends it (its default). Every text and
// list it points the record at lives in the arena, so the record stays whole for as long as the
// arena does. Every bad field is named in Error(), not only the first.
class CRecordEncoder {
public:
    explicit CRecordEncoder(CArena& arena) : m_arena(arena) {}

    // Forgets the failures of the call before: one encoder builds call after call.
    void Reset() {
        m_errors.clear();
        m_failed.clear();
    }
    // Fills `record` from the JSON object `fields`, the argument named `argument` ("params").
    template <class R>
    bool Encode(const JsonNode& fields, std::string_view argument, R& record) {
        return Walk(fields, argument, &CFieldDefaults::OfRecord<R>(), false, [&] { device::Visit(record, *this); });
    }
    // Fills a record that the library is to fill with what it held before the call, as far as
    // the trace says; what it does not say stays zero.
    template <class R>
    bool EncodeBefore(const JsonNode& fields, std::string_view argument, R& record) {
        return Walk(fields, argument, nullptr, true, [&] { device::Visit(record, *this); });
    }
    template <class R>
    bool EncodeBefore(const JsonNode& fields, std::string_view argument, R& record, std::uint8_t kind) {
        return Walk(fields, argument, nullptr, true, [&] { device::Visit(record, kind, *this); });
    }
    // A single text argument (null stays null).
    bool Text(const JsonNode* value, const FieldPath& path, const char*& text);
    // A whole number that must fit between `low` and `high`.
    bool Integer(const JsonNode* value, const FieldPath& path, std::int64_t low, std::int64_t high, std::int64_t& number);

    bool Failed() const { return !m_errors.empty(); }
    // Every failure so far, one after the other.
    std::string Error() const;
    // Notes a failure of the field at `path`; returns false.
    bool Fail(const FieldPath& path, const std::string& why);

    // The visitor's side: one member per kind of field in the field lists.
    void Byte(std::string_view name, std::uint8_t& field);
    void Number(std::string_view name, std::int32_t& field);
    void HexWord(std::string_view name, std::uint32_t& field);
    void Letter(std::string_view name, char& field);
    template <std::size_t N>
    void Bytes(std::string_view name, std::uint8_t (&field)[N]) {
        const JsonNode* list = FixedList(name, N);
        if (!list) return;
        const JsonNode* item = list->First();
        for (std::size_t i = 0; i < N; ++i, item = item->Next()) ByteAt(item, Path(name).At(i), field[i]);
    }
    template <class P>
    void Text(std::string_view name, P& field, device::Part part = {}) {
        const JsonNode* value = Field(name, part);
        if (value) Text(value, Path(name), field);
    }
    void Value(std::string_view name, LB_VALUE& field, device::Part part = {});
    template <class P>
    void TextList(std::string_view name, P& field, device::Count count, device::Part part = {}) {
        List<const char*>(name, field, count, part,
                          [this](const JsonNode* value, const FieldPath& path, const char*& item) { Text(value, path, item); });
    }
    template <class P>
    void ValueList(std::string_view name, P& field, device::Count count, device::Part part = {}) {
        List<LB_VALUE>(name, field, count, part,
                       [this](const JsonNode* value, const FieldPath& path, LB_VALUE& item) { ValueAt(value, path, item); });
    }
    template <class P>
    void ByteList(std::string_view name, P& field, device::Count count, device::Part part = {}) {
        List<std::uint8_t>(name, field, count, part,
                           [this](const JsonNode* value, const FieldPath& path, std::uint8_t& item) { ByteAt(value, path, item); });
    }
    template <class P, std::size_t N>
    void RateTexts(std::string_view prefix, P (&field)[N]) {
        for (std::size_t i = 0; i < N; ++i) Text(m_names.emplace_back(device::RateFieldName(prefix, i)), field[i]);
    }

private:
    template <class Visit>
    bool Walk(const JsonNode& fields, std::string_view argument, const CFieldDefaults* defaults, bool before, Visit visit) {
        if (!fields.Is(JsonNode::Kind::kObject)) return Fail({{}, argument}, "expected {...} with the record's fields");
        const std::size_t failures = m_errors.size();
        m_fields = &fields;
        m_record = argument;
        m_defaults = defaults;
        m_before = before;
        m_seen.clear();
        m_names.clear();
        visit();
        CheckUnknownFields();
        m_fields = nullptr;
        m_record = {};
        m_defaults = nullptr;
        m_before = false;
        return m_errors.size() == failures;
    }
    FieldPath Path(std::string_view name) const { return {m_record, name}; }
    // The field's JSON: as written, or its default when left out; null when its part is off
    // or unknown (its switch was bad), or when it is missing and has no default (an error).
    const JsonNode* Field(std::string_view name, device::Part part = {});
    // A field that failed already: what depends on it is not checked again.
    bool FailedField(std::string_view name) const;
    // A value the tracer could not read: an error in a record to build, nothing (the field
    // stays zero) in what a record held before the call.
    bool Unreadable(const JsonNode& value, const FieldPath& path);
    template <class P>
    bool Null(const JsonNode* value, P& field) {
        if (!value->Is(JsonNode::Kind::kNull)) return false;
        field = nullptr;
        return true;
    }
    const JsonNode* FixedList(std::string_view name, std::size_t length);
    // A list as long as its count: checked, each entry built by `item` into the arena.
    template <class T, class P, class Item>
    void List(std::string_view name, P& field, const device::Count& count, device::Part part, Item item) {
        const JsonNode* list = Field(name, part);
        if (!list || Null(list, field) || FailedField(count.field)) return;
        // A list left out takes its default's first entries, and then its default entry.
        const bool given = !m_defaulted;
        if (given && !CheckCount(name, *list, count)) return;
        const std::size_t entries = given ? list->count : count.Entries();
        const JsonNode* more = given || !m_defaults ? nullptr : m_defaults->More(name);
        T* slots = m_arena.Array<T>(Slots(entries, count));
        const JsonNode* entry = list->First();
        for (std::size_t i = 0; i < entries; ++i) {
            const JsonNode* value = i < list->count ? entry : more;
            if (!value) {
                Fail(Path(name), "missing: its default has " + std::to_string(list->count) + " entries, not " + std::to_string(entries));
                return;
            }
            item(value, Path(name).At(i), slots[i]);
            if (i < list->count) entry = entry->Next();
        }
        field = slots;
    }
    bool CheckCount(std::string_view name, const JsonNode& list, const device::Count& count);
    static std::size_t Slots(std::size_t entries, const device::Count& count);
    void ByteAt(const JsonNode* value, const FieldPath& path, std::uint8_t& field);
    void ValueAt(const JsonNode* value, const FieldPath& path, LB_VALUE& field);
    void CheckUnknownFields();

    CArena& m_arena;
    const JsonNode* m_fields = nullptr;
    std::string_view m_record;
    const CFieldDefaults* m_defaults = nullptr;   // null: a field left out is missing
    bool m_before = false;                        // building what a record held before the call
    bool m_defaulted = false;                     // the last field found was left out: its default
    std::vector<std::string_view> m_seen;      // the field lists' names: they outlive the walk
    std::deque<std::string> m_names;           // names made up during the walk (the rate texts)
    std::vector<std::string> m_errors;
    std::vector<std::string> m_failed;         // the names of the fields that failed
};
