#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "JsonNode.h"
#include "device/RecordFields.h"

// Fills a record the library wrote back from the JSON the trace recorded for it, walked by the
// record's field list: the primer hands the site's status to the printer this way. Only for
// records of numbers, bytes and texts (the status, the summary, the clock, a fiscal memory
// record). Its texts live as long as the reader.
class CWrittenBackRecord {
public:
    // False when a field is missing or not of its kind.
    template <class R>
    bool Fill(const JsonNode& recorded, R& record) {
        return Walk(recorded, [&] { device::Visit(record, *this); });
    }
    // A record whose fields depend on the kind the library reported beside it.
    template <class R>
    bool Fill(const JsonNode& recorded, std::uint8_t kind, R& record) {
        return Walk(recorded, [&] { device::Visit(record, kind, *this); });
    }

    // The visitor's side.
    void Byte(std::string_view name, std::uint8_t& field) { field = static_cast<std::uint8_t>(Whole(name, 0, 255)); }
    void Number(std::string_view name, std::int32_t& field) { field = static_cast<std::int32_t>(Whole(name, INT32_MIN, INT32_MAX)); }
    template <std::size_t N>
    void Bytes(std::string_view name, std::uint8_t (&field)[N]) {
        const JsonNode* list = Member(name);
        if (!list || !list->Is(JsonNode::Kind::kArray) || list->count != N) {
            m_ok = false;
            return;
        }
        const JsonNode* item = list->First();
        for (std::size_t i = 0; i < N; ++i, item = item->Next()) {
            std::int64_t value = 0;
            m_ok = m_ok && item->Integer(value) && value >= 0 && value <= 255;
            field[i] = static_cast<std::uint8_t>(value);
        }
    }
    void Text(std::string_view name, const char*& field);
    template <std::size_t N>
    void RateTexts(std::string_view prefix, const char* (&field)[N]) {
        for (std::size_t i = 0; i < N; ++i) Text(device::RateFieldName(prefix, i), field[i]);
    }

private:
    template <class Visit>
    bool Walk(const JsonNode& recorded, Visit visit) {
        m_object = &recorded;
        m_ok = recorded.Is(JsonNode::Kind::kObject);
        if (m_ok) visit();
        return m_ok;
    }
    const JsonNode* Member(std::string_view name);
    std::int64_t Whole(std::string_view name, std::int64_t low, std::int64_t high);

    const JsonNode* m_object = nullptr;
    bool m_ok = true;
    std::deque<std::string> m_texts;   // Windows-1250, where the record's texts point
};
