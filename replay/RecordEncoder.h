#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "Arena.h"
#include "FieldPath.h"
#include "JsonNode.h"
#include "device/RecordFields.h"

// Builds a record from its decoded fields, walked by the record's field list: texts in
// Windows-1250, lists as long as their counts, a part switched off left zero as a fresh
// record has it. Every text and list it points the record at lives in the arena, so the record
// stays whole for as long as the arena does. The first bad field stops it and is named in Error().
class CRecordEncoder {
public:
    explicit CRecordEncoder(CArena& arena) : m_arena(arena) {}

    // Forgets the failure of the call before: one encoder builds call after call.
    void Reset() { m_error.clear(); }
    // Fills `record` from the JSON object `fields`, the argument named `argument` ("params").
    template <class R>
    bool Encode(const JsonNode& fields, std::string_view argument, R& record) {
        if (!fields.Is(JsonValue::Kind::kObject)) return Fail({{}, argument}, "expected {...} with the record's fields");
        m_fields = &fields;
        m_record = argument;
        m_seen.clear();
        m_names.clear();
        device::Visit(record, *this);
        if (m_error.empty()) CheckUnknownFields();
        m_fields = nullptr;
        m_record = {};
        return m_error.empty();
    }
    // A single text argument (null stays null).
    bool Text(const JsonNode* value, const FieldPath& path, const char*& text);
    // A whole number that must fit between `low` and `high`.
    bool Integer(const JsonNode* value, const FieldPath& path, std::int64_t low, std::int64_t high, std::int64_t& number);

    const std::string& Error() const { return m_error; }
    // Keeps the first failure only; returns false.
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
    FieldPath Path(std::string_view name) const { return {m_record, name}; }
    // The field's JSON, or null when it is missing (an error) or its part is off (no error).
    const JsonNode* Field(std::string_view name, device::Part part = {});
    template <class P>
    bool Null(const JsonNode* value, P& field) {
        if (!value->Is(JsonValue::Kind::kNull)) return false;
        field = nullptr;
        return true;
    }
    const JsonNode* FixedList(std::string_view name, std::size_t length);
    // A list as long as its count: checked, each entry built by `item` into the arena.
    template <class T, class P, class Item>
    void List(std::string_view name, P& field, const device::Count& count, device::Part part, Item item) {
        const JsonNode* list = Field(name, part);
        if (!list || Null(list, field)) return;
        if (!CheckCount(name, *list, count)) return;
        T* entries = m_arena.Array<T>(Slots(list->count, count));
        const JsonNode* entry = list->First();
        for (std::size_t i = 0; i < list->count && m_error.empty(); ++i, entry = entry->Next())
            item(entry, Path(name).At(i), entries[i]);
        field = entries;
    }
    bool CheckCount(std::string_view name, const JsonNode& list, const device::Count& count);
    static std::size_t Slots(std::size_t entries, const device::Count& count);
    void ByteAt(const JsonNode* value, const FieldPath& path, std::uint8_t& field);
    void ValueAt(const JsonNode* value, const FieldPath& path, LB_VALUE& field);
    void CheckUnknownFields();

    CArena& m_arena;
    const JsonNode* m_fields = nullptr;
    std::string_view m_record;
    std::vector<std::string_view> m_seen;      // the field lists' names: they outlive the walk
    std::deque<std::string> m_names;           // names made up during the walk (the rate texts)
    std::string m_error;
};
