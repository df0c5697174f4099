#pragma once
#include <span>
#include <string>
#include <string_view>

#include "JsonNode.h"
#include "JsonReader.h"
#include "device/RecordDefaults.h"

// The defaults of one record's fields (or of one function's plain arguments) as JSON values,
// read once: a field that a script leaves out is built from its default as if the script had
// written it. Dates and times taken from the printer's clock are the computer's at the first use.
class CFieldDefaults {
public:
    explicit CFieldDefaults(std::span<const device::FieldDefault> defaults);
    CFieldDefaults(const CFieldDefaults&) = delete;
    CFieldDefaults& operator=(const CFieldDefaults&) = delete;

    // The field's default; null when it has none.
    const JsonNode* Find(std::string_view field) const { return m_values ? m_values->Find(field) : nullptr; }
    // The default of each entry of a list beyond those its default holds; null when there is none.
    const JsonNode* More(std::string_view field) const { return m_more ? m_more->Find(field) : nullptr; }

    template <class R>
    static const CFieldDefaults& OfRecord() {
        static const CFieldDefaults defaults(device::kRecordDefaults<R>);
        return defaults;
    }
    template <class F>
    static const CFieldDefaults& OfArguments() {
        static const CFieldDefaults defaults(device::ArgumentDefaultsOf(F::kName));
        return defaults;
    }
    // A JSON value with the clock's dates and times in place of "today:..." and "now:...".
    static std::string Resolve(std::string_view json);

private:
    std::string m_valuesText, m_moreText;
    CJsonReader m_valuesReader, m_moreReader;
    const JsonNode* m_values = nullptr;
    const JsonNode* m_more = nullptr;
};
