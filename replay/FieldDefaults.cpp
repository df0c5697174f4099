#include "FieldDefaults.h"

#include <windows.h>

#include "JsonWriter.h"
#include "device/CenturyYear.h"

std::string CFieldDefaults::Resolve(std::string_view json) {
    if (json.starts_with(device::kToday) || json.starts_with(device::kNow)) {
        SYSTEMTIME now{};
        ::GetLocalTime(&now);
        const std::string_view part = json.substr(json.find(':') + 1);
        // A computer clock past the printer's years leaves the field as written, for the replay to refuse.
        if (part == "year") {
            if (const auto year = CenturyByteOfFullYear(now.wYear)) return std::to_string(*year);
        }
        if (part == "month") return std::to_string(now.wMonth);
        if (part == "day") return std::to_string(now.wDay);
        if (part == "hour") return std::to_string(now.wHour);
        if (part == "minute") return std::to_string(now.wMinute);
        if (part == "second") return std::to_string(now.wSecond);
    }
    return std::string(json);
}

CFieldDefaults::CFieldDefaults(std::span<const device::FieldDefault> defaults) {
    CJsonWriter values(m_valuesText), more(m_moreText);
    values.BeginObject();
    more.BeginObject();
    for (const device::FieldDefault& d : defaults) {
        values.Key(d.field).Raw(Resolve(d.json));
        if (!d.more.empty()) more.Key(d.field).Raw(Resolve(d.more));
    }
    values.EndObject();
    more.EndObject();
    // The tables are the program's own; a value that is not JSON is a fault that a test catches.
    std::string error;
    m_values = m_valuesReader.Read(m_valuesText, error);
    m_more = m_moreReader.Read(m_moreText, error);
}
