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
