/*
 * Collects a request's fields as texts in call order, keeping a missing text distinct from an
 * empty one.
 */
#include "requests/RequestFields.h"

CRequestFields& CRequestFields::Text(const char* text) {
    if (text == nullptr) m_items.emplace_back(std::nullopt);
    else m_items.emplace_back(std::string(text));
    return *this;
}

CRequestFields& CRequestFields::Number(long long value) {
    m_items.emplace_back(std::to_string(value));
    return *this;
}

void CRequestFields::Letter(std::string_view, char field) {
    const char text[2] = {field, '\0'};
    Text(text);
}

void CRequestFields::ValueList(std::string_view, const LB_VALUE* field, device::Count count, device::Part part) {
    // A null list adds nothing, unlike a null text, which still takes a place as an absent item.
    if (!part.on || field == nullptr) return;
    for (std::size_t i = 0; i < count.Entries(); ++i) Value(field[i]);
}
