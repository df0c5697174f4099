#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "FieldPath.h"
#include "JsonValue.h"
#include "device/RecordFields.h"

// Builds a record from its decoded fields, walked by the record's field list: texts in
// Windows-1250, lists as long as their counts, a part switched off left zero as a fresh
// record has it. Owns every text and list it points the record at, so the record stays whole
// for as long as the encoder lives. The first bad field stops it and is named in Error().
class CRecordEncoder {
public:
    // Fills `record` from the JSON object `fields`, the argument named `argument` ("params").
    template <class R>
    bool Encode(const JsonValue& fields, std::string_view argument, R& record) {
        if (!fields.Is(JsonValue::Kind::kObject)) return Fail({{}, argument}, "expected {...} with the record's fields");
        m_fields = &fields;
        m_record = argument;
        m_seen.clear();
        device::Visit(record, *this);
        if (m_error.empty()) CheckUnknownFields();
        m_fields = nullptr;
        m_record = {};
        return m_error.empty();
    }
    // A single text argument (null stays null).
    bool Text(const JsonValue* value, const FieldPath& path, const char*& text);
    // A whole number that must fit between `low` and `high`.
    bool Integer(const JsonValue* value, const FieldPath& path, std::int64_t low, std::int64_t high, std::int64_t& number);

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
        const JsonValue* list = FixedList(name, N);
        if (!list) return;
        for (std::size_t i = 0; i < N; ++i) ByteAt(&list->items[i], Path(name).At(i), field[i]);
    }
    template <class P>
    void Text(std::string_view name, P& field, device::Part part = {}) {
        const JsonValue* value = Field(name, part);
        if (value) Text(value, Path(name), field);
    }
    void Value(std::string_view name, LB_VALUE& field, device::Part part = {});
    template <class P>
    void TextList(std::string_view name, P& field, device::Count count, device::Part part = {}) {
        List(name, field, count, part, m_pointerLists,
             [this](const JsonValue* value, const FieldPath& path, const char*& item) { Text(value, path, item); });
    }
    template <class P>
    void ValueList(std::string_view name, P& field, device::Count count, device::Part part = {}) {
        List(name, field, count, part, m_valueLists,
             [this](const JsonValue* value, const FieldPath& path, LB_VALUE& item) { ValueAt(value, path, item); });
    }
    template <class P>
    void ByteList(std::string_view name, P& field, device::Count count, device::Part part = {}) {
        List(name, field, count, part, m_byteLists,
             [this](const JsonValue* value, const FieldPath& path, std::uint8_t& item) { ByteAt(value, path, item); });
    }
    template <class P, std::size_t N>
    void RateTexts(std::string_view prefix, P (&field)[N]) {
        for (std::size_t i = 0; i < N; ++i) Text(m_names.emplace_back(device::RateFieldName(prefix, i)), field[i]);
    }

private:
    FieldPath Path(std::string_view name) const { return {m_record, name}; }
    // The field's JSON, or null when it is missing (an error) or its part is off (no error).
    const JsonValue* Field(std::string_view name, device::Part part = {});
    template <class P>
    bool Null(const JsonValue* value, P& field) {
        if (!value->Is(JsonValue::Kind::kNull)) return false;
        field = nullptr;
        return true;
    }
    const JsonValue* FixedList(std::string_view name, std::size_t length);
    // A list as long as its count: checked, each entry built by `item` into storage of its own.
    template <class T, class P, class Item>
    void List(std::string_view name, P& field, const device::Count& count, device::Part part,
              std::deque<std::vector<T>>& storage, Item item) {
        const JsonValue* list = Field(name, part);
        if (!list || Null(list, field)) return;
        if (!CheckCount(name, *list, count)) return;
        std::vector<T>& entries = storage.emplace_back(Slots(list->items.size(), count), T{});
        for (std::size_t i = 0; i < list->items.size() && m_error.empty(); ++i)
            item(&list->items[i], Path(name).At(i), entries[i]);
        field = entries.data();
    }
    bool CheckCount(std::string_view name, const JsonValue& list, const device::Count& count);
    static std::size_t Slots(std::size_t entries, const device::Count& count);
    void ByteAt(const JsonValue* value, const FieldPath& path, std::uint8_t& field);
    void ValueAt(const JsonValue* value, const FieldPath& path, LB_VALUE& field);
    void CheckUnknownFields();

    const JsonValue* m_fields = nullptr;
    std::string_view m_record;
    std::vector<std::string_view> m_seen;      // the field lists' names: they outlive the walk
    std::deque<std::string> m_names;           // names made up during the walk (the rate texts)
    std::string m_error;
    // Deques: what the record points at never moves while more is added.
    std::deque<std::string> m_texts;
    std::deque<std::vector<const char*>> m_pointerLists;
    std::deque<std::vector<LB_VALUE>> m_valueLists;
    std::deque<std::vector<std::uint8_t>> m_byteLists;
};
