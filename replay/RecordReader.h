#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "JsonValue.h"
#include "device/Utf8.h"
#include "device/RecordFields.h"

// Turns a record that the library filled into the same JSON the tracer writes for it, walked
// by the record's field list, so that the two can be compared field by field.
class CRecordReader {
public:
    template <class R>
    static JsonValue Read(const R& record) {
        CRecordReader reader;
        device::Visit(record, reader);
        return std::move(reader.m_object);
    }
    template <class R>
    static JsonValue Read(const R& record, std::uint8_t kind) {
        CRecordReader reader;
        device::Visit(record, kind, reader);
        return std::move(reader.m_object);
    }
    static JsonValue Text(const char* text) { return text ? JsonValue::String(Cp1250ToUtf8(text)) : JsonValue::Null(); }

    // The visitor's side.
    void Byte(std::string_view name, const std::uint8_t& field) { Add(name, JsonValue::Number(field)); }
    void Number(std::string_view name, const std::int32_t& field) { Add(name, JsonValue::Number(field)); }
    void HexWord(std::string_view name, const std::uint32_t& field);
    void Letter(std::string_view name, const char& field) {
        Add(name, JsonValue::String(Cp1250ToUtf8(std::string_view(&field, field ? 1 : 0))));
    }
    template <std::size_t N>
    void Bytes(std::string_view name, const std::uint8_t (&field)[N]) {
        JsonValue list = JsonValue::Array();
        for (const std::uint8_t byte : field) list.items.push_back(JsonValue::Number(byte));
        Add(name, std::move(list));
    }
    template <class P>
    void Text(std::string_view name, const P& field, device::Part part = {}) {
        if (part.on) Add(name, Text(field));
    }
    void Value(std::string_view name, const LB_VALUE& field, device::Part part = {}) {
        if (part.on) Add(name, ValueOf(field));
    }
    template <class P>
    void TextList(std::string_view name, const P& field, device::Count count, device::Part part = {}) {
        if (part.on) Add(name, ListOf(field, count, [](const char* text) { return Text(text); }));
    }
    template <class P>
    void ValueList(std::string_view name, const P& field, device::Count count, device::Part part = {}) {
        if (part.on) Add(name, ListOf(field, count, [](const LB_VALUE& value) { return ValueOf(value); }));
    }
    template <class P>
    void ByteList(std::string_view name, const P& field, device::Count count, device::Part part = {}) {
        if (part.on) Add(name, ListOf(field, count, [](std::uint8_t byte) { return JsonValue::Number(byte); }));
    }
    template <class P, std::size_t N>
    void RateTexts(std::string_view prefix, const P (&field)[N]) {
        for (std::size_t i = 0; i < N; ++i) Add(device::RateFieldName(prefix, i), Text(field[i]));
    }

private:
    void Add(std::string_view name, JsonValue value) { m_object.Add(std::string(name), std::move(value)); }
    static JsonValue ValueOf(const LB_VALUE& value);
    template <class P, class Item>
    static JsonValue ListOf(const P& list, const device::Count& count, Item item) {
        if (list == nullptr) return JsonValue::Null();
        JsonValue out = JsonValue::Array();
        for (std::size_t i = 0; i < count.Entries(); ++i) out.items.push_back(item(list[i]));
        return out;
    }

    JsonValue m_object = JsonValue::Object();
};
