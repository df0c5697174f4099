#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "JsonWriter.h"
#include "device/TraceForm.h"

// Writes a record that the library filled in the trace form the tracer writes for it
// (device/TraceForm.h), so that the two can be compared field by field. A field whose part is
// off is left out: there is nothing the library wrote there.
class CRecordReader {
public:
    explicit CRecordReader(CJsonWriter& json) : m_json(json) {}

    // The record as a JSON object.
    template <class R>
    static void Write(CJsonWriter& json, const R& record) {
        CRecordReader reader(json);
        json.BeginObject();
        device::CTraceFormWriter<CRecordReader>::Write(record, reader);
        json.EndObject();
    }
    template <class R>
    static void Write(CJsonWriter& json, const R& record, std::uint8_t kind) {
        CRecordReader reader(json);
        json.BeginObject();
        device::CTraceFormWriter<CRecordReader>::Write(record, kind, reader);
        json.EndObject();
    }
    // The record, or a text (null for none), as one line of JSON.
    template <class R>
    static std::string Json(const R& record) {
        std::string out;
        CJsonWriter json(out);
        Write(json, record);
        return out;
    }
    static std::string Json(const char* text);

    // The trace form's sink.
    void Number(std::string_view name, std::int64_t value) { Key(name).Number(value); }
    void Ascii(std::string_view name, std::string_view text) { Key(name).String(text); }
    void Cp1250(std::string_view name, std::string_view bytes);
    void Text(std::string_view name, const char* text);
    void Unused(std::string_view, const void*) {}
    void BeginList(std::string_view name) { Key(name).BeginArray(); }
    bool BeginListAt(std::string_view name, const void* list, std::size_t) {
        if (list == nullptr) {
            Key(name).Null();
            return false;
        }
        Key(name).BeginArray();
        return true;
    }
    void EndList() { m_json.EndArray(); }
    void BeginValue(std::string_view name) { Key(name).BeginObject(); }
    void EndValue() { m_json.EndObject(); }

private:
    // A list's entries have no name.
    CJsonWriter& Key(std::string_view name) { return name.empty() ? m_json : m_json.Key(name); }

    CJsonWriter& m_json;
};
