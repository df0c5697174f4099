#include "JsonNode.h"

const JsonNode* JsonNode::Find(std::string_view wanted) const {
    if (kind != JsonValue::Kind::kObject) return nullptr;
    const JsonNode* member = First();
    for (std::uint32_t i = 0; i < count; ++i, member = member->Next())
        if (member->name == wanted) return member;
    return nullptr;
}

JsonValue JsonNode::Value() const {
    JsonValue value;
    value.kind = kind;
    const JsonNode* child = First();
    if (kind == JsonValue::Kind::kArray) {
        value.items.reserve(count);
        for (std::uint32_t i = 0; i < count; ++i, child = child->Next()) value.items.push_back(child->Value());
    } else if (kind == JsonValue::Kind::kObject) {
        value.members.reserve(count);
        for (std::uint32_t i = 0; i < count; ++i, child = child->Next()) value.Add(std::string(child->name), child->Value());
    } else {
        value.text = text;
    }
    return value;
}
