#pragma once
#include <optional>
#include <string>
#include <vector>

#include "Refusal.h"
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

// What every decoded record holds: its fields for the sequence, whether it came at all, and
// the first thing wrong with it.
struct DecodedRecord {
    CRequestFields fields;
    bool present = false;
    Refusal refusal;
};

// Decodes `params` with `read(params, request)` when there is a record; a missing record shows no fields.
template <typename Request, typename Params, typename Read>
Request DecodeRecord(const Params* params, Read read) {
    Request request;
    if (params == nullptr) return request;
    request.present = true;
    read(*params, request);
    return request;
}
