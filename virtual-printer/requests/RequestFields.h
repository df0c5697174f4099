#pragma once
#include <optional>
#include <string>
#include <vector>

#include "device/DeviceRecords.h"

// The fields of a request as the sequence shows them, in order; a null text stays absent.
class CRequestFields {
public:
    CRequestFields& Text(const char* text);
    CRequestFields& Number(long long value);
    // A value pair shows its text only: the reserved word is always 0.
    CRequestFields& Value(const LB_VALUE& value) { return Text(value.text); }

    const std::vector<std::optional<std::string>>& Items() const { return m_items; }

private:
    std::vector<std::optional<std::string>> m_items;
};
