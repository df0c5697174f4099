#include "TraceFormat.h"

#include <cstdio>

namespace {

std::string Hex(std::uintptr_t address) {
    char text[32];
    std::snprintf(text, sizeof text, "0x%0*llX", static_cast<int>(sizeof(void*) * 2),
                  static_cast<unsigned long long>(address));
    return text;
}

std::string Time(const SYSTEMTIME& t) {
    char text[40];
    std::snprintf(text, sizeof text, "%04u-%02u-%02u %02u:%02u:%02u.%03u", t.wYear, t.wMonth, t.wDay, t.wHour,
                  t.wMinute, t.wSecond, t.wMilliseconds);
    return text;
}

std::string Microseconds(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// A text in double quotes; control characters as \xNN, so that one field stays one line.
std::string Quoted(const std::string& utf8) {
    std::string out = "\"";
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string JsonString(const std::string& utf8) {
    std::string out = "\"";
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04X", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

bool Scalar(const TraceNode& node) {
    return node.kind != TraceNode::Kind::kRecord && node.kind != TraceNode::Kind::kList;
}

bool AllScalar(const TraceNode& node) {
    for (const TraceNode& child : node.children)
        if (!Scalar(child)) return false;
    return true;
}

// The value of a node on one line (records and lists in braces and brackets).
std::string Inline(const TraceNode& node) {
    switch (node.kind) {
    case TraceNode::Kind::kNumber: return node.value;
    case TraceNode::Kind::kText: return Quoted(node.value) + (node.note.empty() ? "" : " (" + node.note + ")");
    case TraceNode::Kind::kAbsent:
        return node.address == 0 ? node.value : node.value + " at " + Hex(node.address);
    case TraceNode::Kind::kValue: {
        const TraceNode& reserved = node.children[0];
        std::string text = Inline(node.children[1]);
        return reserved.value == "0" ? text : text + " (reserved " + reserved.value + ")";
    }
    case TraceNode::Kind::kRecord:
    case TraceNode::Kind::kList: {
        const bool list = node.kind == TraceNode::Kind::kList;
        std::string text = list ? "[" : "{";
        for (std::size_t i = 0; i < node.children.size(); ++i) {
            if (i) text += ", ";
            if (!list) text += node.children[i].name + "=";
            text += Inline(node.children[i]);
        }
        return text + (list ? "]" : "}");
    }
    }
    return {};
}

void TextNode(std::string& out, const TraceNode& node, int depth) {
    const std::string indent(static_cast<std::size_t>(depth) * 4, ' ');
    const bool list = node.kind == TraceNode::Kind::kList;
    if (Scalar(node) || (list && AllScalar(node))) {
        out += indent + node.name + " = " + Inline(node);
        if (list && node.address) out += " at " + Hex(node.address);
        out += "\n";
        return;
    }
    out += indent + node.name + (node.address ? " at " + Hex(node.address) : std::string()) + ":\n";
    for (const TraceNode& child : node.children) {
        if (list) {
            TraceNode element = child;
            element.name = "[" + child.name + "]";
            TextNode(out, element, depth + 1);
        } else {
            TextNode(out, child, depth + 1);
        }
    }
}

std::string JsonNode(const TraceNode& node) {
    switch (node.kind) {
    case TraceNode::Kind::kNumber: return node.value;
    case TraceNode::Kind::kText:
        if (node.note.empty()) return JsonString(node.value);
        return "{\"text\":" + JsonString(node.value) + ",\"note\":" + JsonString(node.note) + "}";
    case TraceNode::Kind::kAbsent:
        if (node.address == 0 && node.value == "null") return "null";
        return "{\"note\":" + JsonString(node.value) + ",\"address\":" + JsonString(Hex(node.address)) + "}";
    case TraceNode::Kind::kValue:
    case TraceNode::Kind::kRecord: {
        std::string text = "{";
        for (std::size_t i = 0; i < node.children.size(); ++i) {
            if (i) text += ",";
            text += JsonString(node.children[i].name) + ":" + JsonNode(node.children[i]);
        }
        return text + "}";
    }
    case TraceNode::Kind::kList: {
        std::string text = "[";
        for (std::size_t i = 0; i < node.children.size(); ++i) {
            if (i) text += ",";
            text += JsonNode(node.children[i]);
        }
        return text + "]";
    }
    }
    return "null";
}

std::string JsonFields(const std::vector<TraceNode>& nodes) {
    std::string text = "{";
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (i) text += ",";
        text += JsonString(nodes[i].name) + ":" + JsonNode(nodes[i]);
    }
    return text + "}";
}

std::string Outcome(const TraceEntry& entry) {
    if (!entry.traced && entry.forwarded) return "forwarded untouched (arguments unknown)";
    if (!entry.forwarded) return "= " + std::to_string(entry.result) + "  (not forwarded: " + entry.failure + ")";
    return "= " + std::to_string(entry.result) + "  (" + Microseconds(entry.microseconds) + " µs)";
}

}  // namespace

std::string CTraceFormat::Text(const TraceEntry& entry) {
    std::string out = Time(entry.time) + "  thread " + std::to_string(entry.thread) + "  " + entry.function + " " +
                      Outcome(entry) + "\n";
    for (const TraceNode& argument : entry.arguments) TextNode(out, argument, 1);
    if (!entry.writtenBack.empty()) {
        out += "    written back:\n";
        for (const TraceNode& field : entry.writtenBack) TextNode(out, field, 2);
    }
    return out;
}

std::string CTraceFormat::Json(const TraceEntry& entry) {
    const SYSTEMTIME& t = entry.time;
    char time[40];
    std::snprintf(time, sizeof time, "%04u-%02u-%02uT%02u:%02u:%02u.%03u", t.wYear, t.wMonth, t.wDay, t.wHour,
                  t.wMinute, t.wSecond, t.wMilliseconds);
    std::string out = "{\"time\":\"" + std::string(time) + "\",\"thread\":" + std::to_string(entry.thread) +
                      ",\"function\":" + JsonString(entry.function) + ",\"traced\":" + (entry.traced ? "true" : "false") +
                      ",\"forwarded\":" + (entry.forwarded ? "true" : "false");
    if (entry.traced) {
        out += ",\"arguments\":" + JsonFields(entry.arguments);
        if (entry.forwarded) out += ",\"writtenBack\":" + JsonFields(entry.writtenBack);
    }
    if (entry.traced || !entry.forwarded) out += ",\"result\":" + std::to_string(entry.result);
    if (entry.traced && entry.forwarded) out += ",\"durationUs\":" + Microseconds(entry.microseconds);
    if (!entry.failure.empty()) out += ",\"failure\":" + JsonString(entry.failure);
    return out + "}\n";
}

std::string CTraceFormat::Line(const TraceEntry& entry) {
    std::string out = "TRACE " + entry.function + "(";
    for (std::size_t i = 0; i < entry.arguments.size(); ++i) {
        if (i) out += ", ";
        out += entry.arguments[i].name + "=" + Inline(entry.arguments[i]);
    }
    out += ") " + Outcome(entry);
    for (const TraceNode& field : entry.writtenBack) out += " " + field.name + "<-" + Inline(field);
    return out;
}
