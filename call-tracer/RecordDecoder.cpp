/*
 * Turns raw arguments into trace nodes, asking the probe before the caller's memory is read. A
 * null or unreadable pointer becomes an absent node that says why, so decoding can go on with the
 * next field. Records are copied into a local first; the trace form then walks that copy and calls
 * back into Nodes, which hangs fields and lists below the record's node.
 */
#include "RecordDecoder.h"

#include <windows.h>

#include <cstring>

namespace {

std::uintptr_t Address(const void* pointer) { return reinterpret_cast<std::uintptr_t>(pointer); }

}  // namespace

// On false the node has turned from a record into an absent one and can be returned as it is. The
// address is set before the probe is asked, so an unreadable record still shows where it pointed.
bool CRecordDecoder::Copy(const void* record, std::size_t size, void* copy, TraceNode& node) {
    if (record == nullptr) {
        node.kind = TraceNode::Kind::kAbsent;
        node.value = "null";
        return false;
    }
    node.address = Address(record);
    if (!m_probe.Readable(record, size)) {
        node.kind = TraceNode::Kind::kAbsent;
        node.value = "unreadable";
        return false;
    }
    // A copy: the packed fields are read once, and the caller's record is never referenced unaligned.
    std::memcpy(copy, record, size);
    node.kind = TraceNode::Kind::kRecord;
    return true;
}

TraceNode CRecordDecoder::Number(std::string name, std::int64_t number) const {
    return TraceNode::Number(std::move(name), number);
}

TraceNode CRecordDecoder::Text(std::string name, const char* text) {
    CMemoryProbe::Text read = m_probe.ReadText(text);
    using Status = CMemoryProbe::Text::Status;
    switch (read.status) {
    case Status::kNull: return TraceNode::Absent(std::move(name), "null");
    case Status::kUnreadable: return TraceNode::Absent(std::move(name), "unreadable", Address(text));
    // The other three states all carry bytes; a text without a proper end is kept and gets a note
    // below.
    default: break;
    }
    TraceNode node = TraceNode::Text(std::move(name), std::move(read.bytes), Address(text));
    if (read.status == Status::kUnterminated) node.note = "no terminator before the end of readable memory";
    if (read.status == Status::kTruncated) node.note = "cut after " + std::to_string(CMemoryProbe::kTextLimit) + " bytes";
    return node;
}

// Absent nodes get no such note, since nothing was read for them.
TraceNode CRecordDecoder::BeforeTheCall(TraceNode node) {
    if (node.kind == TraceNode::Kind::kRecord || node.kind == TraceNode::Kind::kNumber) node.note = "before the call";
    return node;
}

TraceNode CRecordDecoder::Byte(std::string name, const std::uint8_t* byte) {
    if (byte == nullptr) return TraceNode::Absent(std::move(name), "null");
    if (!m_probe.Readable(byte, 1)) return TraceNode::Absent(std::move(name), "unreadable", Address(byte));
    TraceNode node = TraceNode::Number(std::move(name), *byte);
    node.address = Address(byte);
    return node;
}

std::optional<std::uint8_t> CRecordDecoder::ReadByte(const std::uint8_t* byte) {
    if (byte == nullptr || !m_probe.Readable(byte, 1)) return std::nullopt;
    return *byte;
}

TraceNode CRecordDecoder::Record(std::string name, const LBFSTRQ27_PARAMS* record, std::uint8_t kind) {
    TraceNode node = TraceNode::Record(std::move(name), 0);
    LBFSTRQ27_PARAMS copy{};
    if (!Copy(record, sizeof copy, &copy, node)) return node;
    // Nodes points into node.children, so the node must stay where it is until Write is done.
    Nodes nodes{*this, node.children};
    device::CTraceFormWriter<Nodes>::Write(copy, kind, nodes);
    return node;
}

// The library must not read a field of a part that is off, so neither do we.
void CRecordDecoder::Nodes::Unused(std::string_view name, const void* pointer) {
    Add(TraceNode::Absent(Name(name), "not used (its part is off)", Address(pointer)));
}

// Opens a level only when it returns true; an EndList after false would close the level of the
// parent.
bool CRecordDecoder::Nodes::BeginListAt(std::string_view name, const void* list, std::size_t bytes) {
    if (list == nullptr) {
        Add(TraceNode::Absent(Name(name), "null"));
        return false;
    }
    if (!m_decoder.m_probe.Readable(list, bytes)) {
        Add(TraceNode::Absent(Name(name), "unreadable", Address(list)));
        return false;
    }
    Open(TraceNode::List(Name(name), Address(list)));
    return true;
}
