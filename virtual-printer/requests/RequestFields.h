#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "device/DeviceRecords.h"
#include "device/RecordFields.h"

// The fields of a request as the sequence shows them, in order; a null text stays absent.
class CRequestFields {
public:
    CRequestFields& Text(const char* text);
    CRequestFields& Number(long long value);
    // A value pair shows its text only: the reserved word is always 0.
    CRequestFields& Value(const LB_VALUE& value) { return Text(value.text); }

    // Every field of `record` that is in use, in the order of its field list.
    template <class R>
    CRequestFields& Record(const R& record) {
        device::Visit(record, *this);
        return *this;
    }

    const std::vector<std::optional<std::string>>& Items() const { return m_items; }

    // The visitor of a field list (see device/RecordFields.h).
    void Byte(std::string_view, std::uint8_t field) { Number(field); }
    void Number(std::string_view, std::int32_t field) { Number(field); }
    void Letter(std::string_view, char field);
    void Text(std::string_view, const char* field, device::Part part = {}) {
        if (part.on) Text(field);
    }
    void Value(std::string_view, const LB_VALUE& field, device::Part part = {}) {
        if (part.on) Value(field);
    }
    void ValueList(std::string_view, const LB_VALUE* field, device::Count count, device::Part part = {});

private:
    std::vector<std::optional<std::string>> m_items;
};
