#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "MemoryProbe.h"
#include "TraceNode.h"
#include "device/DeviceRecords.h"
#include "device/RecordFields.h"

// Turns the arguments of one call into trace nodes: texts from Windows-1250, values as the
// caller's texts, pointers followed only where the probe says they can be read. A record is
// copied out once and walked through its field list.
class CRecordDecoder {
public:
    TraceNode Number(std::string name, std::int64_t number) const;
    TraceNode Text(std::string name, const char* text);
    // Marks a record or byte that the library fills as what it held before the call.
    static TraceNode BeforeTheCall(TraceNode node);
    // One byte that the caller passes by address.
    TraceNode Byte(std::string name, const std::uint8_t* byte);

    template <class R>
    TraceNode Record(std::string name, const R* record) {
        TraceNode node = TraceNode::Record(std::move(name), 0);
        R copy{};
        if (!Copy(record, sizeof(R), &copy, node)) return node;
        Fields fields{*this, node.children};
        device::Visit(std::as_const(copy), fields);
        return node;
    }
    // The fields of a fiscal memory record depend on the kind the library reported with it.
    TraceNode Record(std::string name, const LBFSTRQ27_PARAMS* record, std::uint8_t kind);
    // What the library wrote back is read anew: the memory may have changed during the call.
    void ForgetMemory() { m_probe.Forget(); }

private:
    // The visitor of a record's field list: one node per field, in order.
    class Fields {
    public:
        Fields(CRecordDecoder& decoder, std::vector<TraceNode>& out) : m_decoder(decoder), m_out(out) {}

        void Byte(std::string_view name, std::uint8_t field);
        void Number(std::string_view name, std::int32_t field);
        void HexWord(std::string_view name, std::uint32_t field);
        void Letter(std::string_view name, char field);
        template <std::size_t N>
        void Bytes(std::string_view name, const std::uint8_t (&field)[N]) { InPlaceBytes(name, field, N); }
        void Text(std::string_view name, const char* field, device::Part part = {});
        void Value(std::string_view name, const LB_VALUE& field, device::Part part = {});
        void TextList(std::string_view name, const char* const* field, device::Count count, device::Part part = {});
        void ValueList(std::string_view name, const LB_VALUE* field, device::Count count, device::Part part = {});
        void ByteList(std::string_view name, const std::uint8_t* field, device::Count count, device::Part part = {});
        void RateTexts(std::string_view prefix, const char* const (&field)[device::kRateLetterCount]);

    private:
        void InPlaceBytes(std::string_view name, const std::uint8_t* bytes, std::size_t count);

        CRecordDecoder& m_decoder;
        std::vector<TraceNode>& m_out;
    };

    // Copies the record out of the caller's memory, or makes `node` say why it cannot be.
    bool Copy(const void* record, std::size_t size, void* copy, TraceNode& node);

    TraceNode Value(std::string name, const LB_VALUE& value);
    TraceNode TextList(std::string name, const char* const* list, std::size_t count);
    TraceNode ValueList(std::string name, const LB_VALUE* list, std::size_t count);
    TraceNode ByteList(std::string name, const std::uint8_t* list, std::size_t count);
    // A field of a part that the record switches off: the library must not read it, so neither do we.
    TraceNode Unused(std::string name, const void* pointer) const;

    CMemoryProbe m_probe;
};
