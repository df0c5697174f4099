/*
 * Renders one trace entry as indented text, as a JSON line or as a short mailslot line. TextNode
 * and JsonNode walk the node tree recursively; Inline writes a node with everything below it on
 * one line, for the mailslot and for the simple nodes of the text form. Outcome words how the call
 * ended for the text and the mailslot line, while Json spreads such facts over separate members.
 * Node texts are Windows-1250, so the two UTF-8 forms convert them on the way out.
 */
#include "TraceFormat.h"

#include <cstdio>

#include "device/Cp1250.h"
#include "device/QuotedText.h"
#include "device/TraceForm.h"
#include "device/Utf8.h"

// Everything appends to one output string: a call's entry is formatted while the caller
// waits, so temporaries are kept out of the way.
namespace {

// Pads to the pointer's full width: in a 32-bit process 0x1A2B becomes 0x00001A2B.
void Hex(std::string& out, std::uintptr_t address) {
    char text[32];
    std::snprintf(text, sizeof text, "0x%0*llX", static_cast<int>(sizeof(void*) * 2),
                  static_cast<unsigned long long>(address));
    out += text;
}

void Time(std::string& out, const SYSTEMTIME& t, char separator) {
    char text[40];
    std::snprintf(text, sizeof text, "%04u-%02u-%02u%c%02u:%02u:%02u.%03u", t.wYear, t.wMonth, t.wDay, separator,
                  t.wHour, t.wMinute, t.wSecond, t.wMilliseconds);
    out += text;
}

void Microseconds(std::string& out, double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    out += text;
}

// The readable log is UTF-8; the mailslot line keeps the caller's Windows-1250 bytes as they
// came, as the snooper reads them.
enum class Encoding { kUtf8, kCp1250 };

void TextQuoted(std::string& out, const std::string& cp1250, Encoding encoding) {
    AppendQuoted(out, encoding == Encoding::kUtf8 ? Cp1250ToUtf8(cp1250) : cp1250, "\\x%02X");
}
void JsonString(std::string& out, std::string_view utf8) { AppendQuoted(out, utf8, "\\u%04X"); }
// A member's name and colon; `first` leaves out the comma before it.
void JsonName(std::string& out, std::string_view name, bool first = false) {
    if (!first) out += ',';
    JsonString(out, name);
    out += ':';
}

// A value node counts as scalar although it has children, because Inline folds them into one short
// piece.
bool Scalar(const TraceNode& node) {
    return node.kind != TraceNode::Kind::kRecord && node.kind != TraceNode::Kind::kList;
}

// True for an empty list too, which therefore appears as [] on the line of its name.
bool AllScalar(const TraceNode& node) {
    for (const TraceNode& child : node.children)
        if (!Scalar(child)) return false;
    return true;
}

// The value of a node on one line (records and lists in braces and brackets).
void Inline(std::string& out, const TraceNode& node, Encoding encoding) {
    switch (node.kind) {
    case TraceNode::Kind::kNumber:
        out += node.value;
        if (!node.note.empty()) out.append(" (").append(node.note).append(")");
        return;
    case TraceNode::Kind::kText:
        TextQuoted(out, node.value, encoding);
        if (!node.note.empty()) out.append(" (").append(node.note).append(")");
        return;
    case TraceNode::Kind::kAbsent:
        out += node.value;
        // Zero means that the pointer was null or no address was given, so only a real address is
        // printed.
        if (node.address != 0) {
            out += " at ";
            Hex(out, node.address);
        }
        return;
    case TraceNode::Kind::kValue:
        // Child 0 is the reserved number and child 1 the value itself; both must be there before
        // the node is formatted. With 3 and 7 the output is 7 (reserved 3), with 0 and 7 just 7.
        Inline(out, node.children[1], encoding);
        if (node.children[0].value != "0") out.append(" (reserved ").append(node.children[0].value).append(")");
        return;
    case TraceNode::Kind::kRecord:
    case TraceNode::Kind::kList: {
        const bool list = node.kind == TraceNode::Kind::kList;
        out += list ? '[' : '{';
        for (std::size_t i = 0; i < node.children.size(); ++i) {
            if (i) out += ", ";
            // A list's entries are named by their index, which their order already shows.
            if (!list) out.append(node.children[i].name).append("=");
            Inline(out, node.children[i], encoding);
        }
        out += list ? ']' : '}';
        return;
    }
    }
}

// The name is passed in apart from the node so that a list's entry can be shown as [0] while its
// own name stays 0. A record takes a new line for each field; a list stays on one line as long as
// its entries are all scalar.
void TextNode(std::string& out, const TraceNode& node, const std::string& name, std::size_t depth) {
    out.append(depth * 4, ' ').append(name);
    const bool list = node.kind == TraceNode::Kind::kList;
    if (Scalar(node) || (list && AllScalar(node))) {
        out += " = ";
        Inline(out, node, Encoding::kUtf8);
        if (list && node.address) {
            out += " at ";
            Hex(out, node.address);
        }
        out += '\n';
        return;
    }
    if (node.address) {
        out += " at ";
        Hex(out, node.address);
    }
    if (!node.note.empty()) out.append(" (").append(node.note).append(")");
    out += ":\n";
    for (const TraceNode& child : node.children) TextNode(out, child, list ? "[" + child.name + "]" : child.name, depth + 1);
}

void JsonNode(std::string& out, const TraceNode& node);

void JsonFields(std::string& out, const std::vector<TraceNode>& nodes) {
    out += '{';
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        JsonName(out, nodes[i].name, i == 0);
        JsonNode(out, nodes[i]);
    }
    out += '}';
}

// Only texts and absent nodes bring their note into the JSON; a number, record or list is written
// without it. A text with a note changes from a plain string to an object, so a reader of the log
// must accept both shapes.
void JsonNode(std::string& out, const TraceNode& node) {
    switch (node.kind) {
    case TraceNode::Kind::kNumber: out += node.value; return;
    case TraceNode::Kind::kText:
        if (node.note.empty()) return JsonString(out, Cp1250ToUtf8(node.value));
        out += '{';
        JsonName(out, device::kTraceText, true);
        JsonString(out, Cp1250ToUtf8(node.value));
        JsonName(out, device::kTraceNote);
        JsonString(out, node.note);
        out += '}';
        return;
    case TraceNode::Kind::kAbsent:
        // A plain null stands only for a pointer reported as null. An unused field keeps its
        // object even with address 0, so the two stay apart.
        if (node.address == 0 && node.value == "null") {
            out += "null";
            return;
        }
        out += '{';
        JsonName(out, device::kTraceNote, true);
        JsonString(out, node.value);
        JsonName(out, device::kTraceAddress);
        out += '"';
        Hex(out, node.address);
        out += "\"}";
        return;
    case TraceNode::Kind::kValue:
    case TraceNode::Kind::kRecord: return JsonFields(out, node.children);
    case TraceNode::Kind::kList:
        out += '[';
        for (std::size_t i = 0; i < node.children.size(); ++i) {
            if (i) out += ',';
            JsonNode(out, node.children[i]);
        }
        out += ']';
        return;
    }
}

// The order of the tests matters: result and time mean nothing until the call has returned, and
// for an untraced call that was forwarded neither is reported. Otherwise the result comes first,
// as in = 0  (12.3 µs).
void Outcome(std::string& out, const TraceEntry& entry, Encoding encoding) {
    if (!entry.returned) {
        out += "did not return: the process ended during the call";
        return;
    }
    if (!entry.traced && entry.forwarded) {
        out += "forwarded untouched (arguments unknown)";
        return;
    }
    out.append("= ").append(std::to_string(entry.result)).append("  (");
    if (entry.forwarded) {
        Microseconds(out, entry.microseconds);
        // The micro sign is two bytes in UTF-8 but the single byte B5 in Windows-1250.
        out += encoding == Encoding::kUtf8 ? " µs)" : " \xB5s)";
    } else {
        out.append("not forwarded: ").append(encoding == Encoding::kUtf8 ? entry.failure : ToCp1250(FromUtf8(entry.failure))).append(")");
    }
}

}  // namespace

std::string CTraceFormat::Text(const TraceEntry& entry) {
    std::string out;
    out.reserve(1024);
    Time(out, entry.time, ' ');
    out.append("  thread ").append(std::to_string(entry.thread)).append("  ").append(entry.function).append(" ");
    Outcome(out, entry, Encoding::kUtf8);
    out += '\n';
    for (const TraceNode& argument : entry.arguments) TextNode(out, argument, argument.name, 1);
    if (!entry.writtenBack.empty()) {
        out += "    written back:\n";
        for (const TraceNode& field : entry.writtenBack) TextNode(out, field, field.name, 2);
    }
    return out;
}

std::string CTraceFormat::Json(const TraceEntry& entry) {
    std::string out;
    out.reserve(1024);
    out += "{\"time\":\"";
    Time(out, entry.time, 'T');
    out.append("\",\"thread\":").append(std::to_string(entry.thread)).append(",\"function\":");
    JsonString(out, entry.function);
    out.append(",\"traced\":").append(entry.traced ? "true" : "false");
    out.append(",\"forwarded\":").append(entry.forwarded ? "true" : "false");
    // A call that never came back has no result and nothing written back to compare with.
    if (!entry.returned) out += ",\"returned\":false";
    if (entry.traced) {
        out += ",\"arguments\":";
        JsonFields(out, entry.arguments);
        if (entry.forwarded && entry.returned) {
            out += ",\"writtenBack\":";
            JsonFields(out, entry.writtenBack);
        }
    }
    // The same rule as in Outcome: a forwarded call without known arguments gets no result, but a
    // call that was not forwarded does, traced or not.
    if (entry.returned && (entry.traced || !entry.forwarded)) out.append(",\"result\":").append(std::to_string(entry.result));
    if (entry.returned && entry.traced && entry.forwarded) {
        out += ",\"durationUs\":";
        Microseconds(out, entry.microseconds);
    }
    if (!entry.failure.empty()) {
        out += ",\"failure\":";
        JsonString(out, entry.failure);
    }
    out += "}\n";
    return out;
}

// Written-back fields follow the outcome as name<-value, which tells them from the arguments,
// written as name=value.
std::string CTraceFormat::Line(const TraceEntry& entry) {
    std::string out = "TRACE ";
    out.append(entry.function).append("(");
    for (std::size_t i = 0; i < entry.arguments.size(); ++i) {
        if (i) out += ", ";
        out.append(entry.arguments[i].name).append("=");
        Inline(out, entry.arguments[i], Encoding::kCp1250);
    }
    out += ") ";
    Outcome(out, entry, Encoding::kCp1250);
    for (const TraceNode& field : entry.writtenBack) {
        out.append(" ").append(field.name).append("<-");
        Inline(out, field, Encoding::kCp1250);
    }
    return out;
}
