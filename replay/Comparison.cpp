#include "Comparison.h"

namespace {

// A value the tracer could not read ({"note": ..., "address": ...}) or read only in part
// ({"text": ..., "note": ...}): there is nothing whole to compare with.
bool Unknown(const JsonValue& value) { return value.Is(JsonValue::Kind::kObject) && value.Find("note") != nullptr; }

bool SameScalar(const JsonValue& a, const JsonValue& b) {
    std::int64_t x = 0, y = 0;
    if (a.Integer(x) && b.Integer(y)) return x == y;
    return a.kind == b.kind && a.text == b.text;
}

}  // namespace

void CComparison::Compare(const JsonValue& recorded, const JsonValue& now, const std::string& path,
                          std::vector<Divergence>& out) const {
    if (Unknown(recorded) || m_aside(path)) return;
    if (recorded.kind == JsonValue::Kind::kObject && now.kind == JsonValue::Kind::kObject) {
        for (const auto& [name, value] : recorded.members) {
            const std::string field = path.empty() ? name : path + "." + name;
            const JsonValue* current = now.Find(name);
            if (current == nullptr) {
                if (!m_aside(field)) out.push_back({field, value.Json(), "\"(no such field)\""});
                continue;
            }
            Compare(value, *current, field, out);
        }
        return;
    }
    if (recorded.kind == JsonValue::Kind::kArray && now.kind == JsonValue::Kind::kArray &&
        recorded.items.size() == now.items.size()) {
        for (std::size_t i = 0; i < recorded.items.size(); ++i)
            Compare(recorded.items[i], now.items[i], path + "[" + std::to_string(i) + "]", out);
        return;
    }
    const bool scalar = recorded.kind != JsonValue::Kind::kObject && recorded.kind != JsonValue::Kind::kArray;
    if (scalar && SameScalar(recorded, now)) return;
    out.push_back({path, recorded.Json(), now.Json()});
}
