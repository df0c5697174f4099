#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "MemoryProbe.h"
#include "TraceNode.h"
#include "device/DeviceRecords.h"
#include "device/TraceForm.h"

// Turns the arguments of one call into trace nodes: texts as the caller's Windows-1250 bytes,
// values as the caller's texts, pointers followed only where the probe says they can be read.
// A record is copied out once and written in its trace form (device/TraceForm.h).
class CRecordDecoder {
public:
    TraceNode Number(std::string name, std::int64_t number) const;
    TraceNode Text(std::string name, const char* text);
    // Marks a record or byte that the library fills as what it held before the call.
    static TraceNode BeforeTheCall(TraceNode node);
    // One byte that the caller passes by address.
    TraceNode Byte(std::string name, const std::uint8_t* byte);
    // The byte at `byte`, when it can be read.
    std::optional<std::uint8_t> ReadByte(const std::uint8_t* byte);

    template <class R>
    TraceNode Record(std::string name, const R* record) {
        TraceNode node = TraceNode::Record(std::move(name), 0);
        R copy{};
        if (!Copy(record, sizeof(R), &copy, node)) return node;
        Nodes nodes{*this, node.children};
        device::CTraceFormWriter<Nodes>::Write(copy, nodes);
        return node;
    }
    // The fields of a fiscal memory record depend on the kind the library reported with it.
    TraceNode Record(std::string name, const LBFSTRQ27_PARAMS* record, std::uint8_t kind);
    // What the library wrote back is read anew: the memory may have changed during the call.
    void ForgetMemory() { m_probe.Forget(); }

private:
    // The trace form's sink: one node per field, a list's or a value's entries below it.
    class Nodes {
    public:
        Nodes(CRecordDecoder& decoder, std::vector<TraceNode>& out) : m_decoder(decoder), m_levels{&out} {}

        void Number(std::string_view name, std::int64_t value) { Add(TraceNode::Number(Name(name), value)); }
        void Ascii(std::string_view name, std::string_view text) { Add(TraceNode::Text(Name(name), std::string(text))); }
        void Cp1250(std::string_view name, std::string_view bytes) { Add(TraceNode::Text(Name(name), std::string(bytes))); }
        void Text(std::string_view name, const char* text) { Add(m_decoder.Text(Name(name), text)); }
        void Unused(std::string_view name, const void* pointer);
        void BeginList(std::string_view name) { Open(TraceNode::List(Name(name), 0)); }
        bool BeginListAt(std::string_view name, const void* list, std::size_t bytes);
        void EndList() { m_levels.pop_back(); }
        void BeginValue(std::string_view name) { Open(TraceNode::Value(Name(name))); }
        void EndValue() { m_levels.pop_back(); }

    private:
        // A list's entries are named by their place.
        std::string Name(std::string_view name) const {
            return name.empty() ? std::to_string(m_levels.back()->size()) : std::string(name);
        }
        void Add(TraceNode node) { m_levels.back()->push_back(std::move(node)); }
        void Open(TraceNode node) {
            Add(std::move(node));
            m_levels.push_back(&m_levels.back()->back().children);
        }

        CRecordDecoder& m_decoder;
        std::vector<std::vector<TraceNode>*> m_levels;
    };

    // Copies the record out of the caller's memory, or makes `node` say why it cannot be.
    bool Copy(const void* record, std::size_t size, void* copy, TraceNode& node);

    CMemoryProbe m_probe;
};
