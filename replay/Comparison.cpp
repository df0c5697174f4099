/*
 * Walks a recorded JSON value and the present one side by side and adds a divergence for each
 * place where they differ. Objects are matched by field name and lists by position, each step down
 * lengthening the path that a divergence reports.
 */
#include "Comparison.h"

#include "JsonWriter.h"
#include "device/TraceForm.h"

namespace {

// A value the tracer could not read ({"note": ..., "address": ...}) or read only in part
// ({"text": ..., "note": ...}): there is nothing whole to compare with.
bool Unknown(const JsonNode& value) { return value.Is(JsonNode::Kind::kObject) && value.Find(device::kTraceNote) != nullptr; }

// Two integers are compared by number, not by spelling; otherwise both kind and text must agree.
bool SameScalar(const JsonNode& a, const JsonNode& b) {
    std::int64_t x = 0, y = 0;
    if (a.Integer(x) && b.Integer(y)) return x == y;
    return a.kind == b.kind && a.text == b.text;
}

}  // namespace

void CComparison::Compare(const JsonNode& recorded, const JsonNode& now, const std::string& path,
                          std::vector<Divergence>& out) const {
    if (Unknown(recorded) || m_aside(path)) return;
    if (recorded.kind == JsonNode::Kind::kObject && now.kind == JsonNode::Kind::kObject) {
        const JsonNode* value = recorded.First();
        for (std::uint32_t i = 0; i < recorded.count; ++i, value = value->Next()) {
            const std::string field = path.empty() ? std::string(value->name) : path + "." + std::string(value->name);
            const JsonNode* current = now.Find(value->name);
            if (current == nullptr) {
                // Compare is never entered for a missing field, so the paths set aside must be
                // asked about here too.
                if (!m_aside(field)) out.push_back({field, JsonText(*value), "\"(no such field)\""});
                continue;
            }
            Compare(*value, *current, field, out);
        }
        return;
    }
    if (recorded.kind == JsonNode::Kind::kArray && now.kind == JsonNode::Kind::kArray &&
        recorded.count == now.count) {
        const JsonNode* a = recorded.First();
        const JsonNode* b = now.First();
        for (std::uint32_t i = 0; i < recorded.count; ++i, a = a->Next(), b = b->Next())
            Compare(*a, *b, path + "[" + std::to_string(i) + "]", out);
        return;
    }
    // Lists of different lengths also end here: 3 entries recorded against 2 now give one
    // divergence holding both lists whole, not one per entry.
    const bool scalar = recorded.kind != JsonNode::Kind::kObject && recorded.kind != JsonNode::Kind::kArray;
    if (scalar && SameScalar(recorded, now)) return;
    out.push_back({path, JsonText(recorded), JsonText(now)});
}
