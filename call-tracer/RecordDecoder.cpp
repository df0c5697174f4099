#include "RecordDecoder.h"

#include <windows.h>

#include <cstring>

#include "device/Utf8.h"

namespace {

std::uintptr_t Address(const void* pointer) { return reinterpret_cast<std::uintptr_t>(pointer); }

std::string Hex(std::uint32_t word) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(word));
    return text;
}

}  // namespace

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
    const CMemoryProbe::Text read = m_probe.ReadText(text);
    using Status = CMemoryProbe::Text::Status;
    switch (read.status) {
    case Status::kNull: return TraceNode::Absent(std::move(name), "null");
    case Status::kUnreadable: return TraceNode::Absent(std::move(name), "unreadable", Address(text));
    default: break;
    }
    TraceNode node = TraceNode::Text(std::move(name), Cp1250ToUtf8(read.bytes), Address(text));
    if (read.status == Status::kUnterminated) node.note = "no terminator before the end of readable memory";
    if (read.status == Status::kTruncated) node.note = "cut after " + std::to_string(CMemoryProbe::kTextLimit) + " bytes";
    return node;
}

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

TraceNode CRecordDecoder::Value(std::string name, const LB_VALUE& value) {
    return TraceNode::Value(std::move(name), Number("reserved", value.reserved), Text("text", value.text));
}

TraceNode CRecordDecoder::TextList(std::string name, const char* const* list, std::size_t count) {
    TraceNode node = TraceNode::List(std::move(name), Address(list));
    if (list == nullptr) return TraceNode::Absent(std::move(node.name), "null");
    if (!m_probe.Readable(list, count * sizeof(*list))) return TraceNode::Absent(std::move(node.name), "unreadable", Address(list));
    for (std::size_t i = 0; i < count; ++i) {
        const char* text = nullptr;
        std::memcpy(&text, list + i, sizeof text);
        node.children.push_back(Text(std::to_string(i), text));
    }
    return node;
}

TraceNode CRecordDecoder::ValueList(std::string name, const LB_VALUE* list, std::size_t count) {
    TraceNode node = TraceNode::List(std::move(name), Address(list));
    if (list == nullptr) return TraceNode::Absent(std::move(node.name), "null");
    if (!m_probe.Readable(list, count * sizeof(*list))) return TraceNode::Absent(std::move(node.name), "unreadable", Address(list));
    for (std::size_t i = 0; i < count; ++i) {
        LB_VALUE value{};
        std::memcpy(&value, list + i, sizeof value);
        node.children.push_back(Value(std::to_string(i), value));
    }
    return node;
}

TraceNode CRecordDecoder::ByteList(std::string name, const std::uint8_t* list, std::size_t count) {
    TraceNode node = TraceNode::List(std::move(name), Address(list));
    if (list == nullptr) return TraceNode::Absent(std::move(node.name), "null");
    if (!m_probe.Readable(list, count)) return TraceNode::Absent(std::move(node.name), "unreadable", Address(list));
    for (std::size_t i = 0; i < count; ++i) node.children.push_back(Number(std::to_string(i), list[i]));
    return node;
}

TraceNode CRecordDecoder::Unused(std::string name, const void* pointer) const {
    return TraceNode::Absent(std::move(name), "not used (its part is off)", Address(pointer));
}

TraceNode CRecordDecoder::Record(std::string name, const LBFSTRQ27_PARAMS* record, std::uint8_t kind) {
    TraceNode node = TraceNode::Record(std::move(name), 0);
    LBFSTRQ27_PARAMS copy{};
    if (!Copy(record, sizeof copy, &copy, node)) return node;
    Fields fields{*this, node.children};
    device::Visit(std::as_const(copy), kind, fields);
    return node;
}

void CRecordDecoder::Fields::Byte(std::string_view name, std::uint8_t field) {
    m_out.push_back(TraceNode::Number(std::string(name), field));
}

void CRecordDecoder::Fields::Number(std::string_view name, std::int32_t field) {
    m_out.push_back(TraceNode::Number(std::string(name), field));
}

void CRecordDecoder::Fields::HexWord(std::string_view name, std::uint32_t field) {
    m_out.push_back(TraceNode::Text(std::string(name), Hex(field)));
}

void CRecordDecoder::Fields::Letter(std::string_view name, char field) {
    m_out.push_back(TraceNode::Text(std::string(name), Cp1250ToUtf8(std::string_view(&field, field == 0 ? 0 : 1))));
}

void CRecordDecoder::Fields::InPlaceBytes(std::string_view name, const std::uint8_t* bytes, std::size_t count) {
    TraceNode node = TraceNode::List(std::string(name), 0);
    for (std::size_t i = 0; i < count; ++i) node.children.push_back(TraceNode::Number(std::to_string(i), bytes[i]));
    m_out.push_back(std::move(node));
}

void CRecordDecoder::Fields::Text(std::string_view name, const char* field, device::Part part) {
    m_out.push_back(part.on ? m_decoder.Text(std::string(name), field) : m_decoder.Unused(std::string(name), field));
}

void CRecordDecoder::Fields::Value(std::string_view name, const LB_VALUE& field, device::Part part) {
    m_out.push_back(part.on ? m_decoder.Value(std::string(name), field) : m_decoder.Unused(std::string(name), field.text));
}

void CRecordDecoder::Fields::TextList(std::string_view name, const char* const* field, device::Count count, device::Part part) {
    m_out.push_back(part.on ? m_decoder.TextList(std::string(name), field, count.Entries())
                            : m_decoder.Unused(std::string(name), field));
}

void CRecordDecoder::Fields::ValueList(std::string_view name, const LB_VALUE* field, device::Count count, device::Part part) {
    m_out.push_back(part.on ? m_decoder.ValueList(std::string(name), field, count.Entries())
                            : m_decoder.Unused(std::string(name), field));
}

void CRecordDecoder::Fields::ByteList(std::string_view name, const std::uint8_t* field, device::Count count,
                                      device::Part part) {
    m_out.push_back(part.on ? m_decoder.ByteList(std::string(name), field, count.Entries())
                            : m_decoder.Unused(std::string(name), field));
}

void CRecordDecoder::Fields::RateTexts(std::string_view prefix, const char* const (&field)[device::kRateLetterCount]) {
    for (std::size_t i = 0; i < device::kRateLetterCount; ++i)
        m_out.push_back(m_decoder.Text(device::RateFieldName(prefix, i), field[i]));
}
