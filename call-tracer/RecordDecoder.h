#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "MemoryProbe.h"
#include "TraceNode.h"
#include "device/DeviceRecords.h"

// Turns the arguments of one call into trace nodes: texts from Windows-1250, values as the
// caller's texts, pointers followed only where the probe says they can be read.
class CRecordDecoder {
public:
    TraceNode Number(std::string name, std::int64_t number) const;
    TraceNode Text(std::string name, const char* text);
    // A record or byte that the library fills: only where it goes.
    TraceNode Pointer(std::string name, const void* pointer) const;
    // One byte that the caller passes by address.
    TraceNode Byte(std::string name, const std::uint8_t* byte);

    TraceNode Record(std::string name, const LBSENDCK_PARAMS* record);
    TraceNode Record(std::string name, const GetStatus_CashRegister_PARAMS* record);
    TraceNode Record(std::string name, const LBFSTRQ_PARAMS* record);
    TraceNode Record(std::string name, const O_LBFSTRQ_PARAMS* record);
    TraceNode Record(std::string name, const LBSETPTU_PARAMS* record);
    TraceNode Record(std::string name, const LBTRSLN_PARAMS* record);
    TraceNode Record(std::string name, const LBDEP_PARAMS* record);
    TraceNode Record(std::string name, const LBTRXEND1_PARAMS* record);
    TraceNode Record(std::string name, const O_LBTRXEND_PARAMS* record);
    TraceNode Record(std::string name, const LBCSHREP2_PARAMS* record);
    TraceNode Record(std::string name, const LBDAYREP_PARAMS* record);
    TraceNode Record(std::string name, const LBFSKREP_D_PARAMS* record);
    TraceNode Record(std::string name, const LBFSKREP_R_PARAMS* record);
    TraceNode Record(std::string name, const LBCSHREP_PARAMS* record);
    TraceNode Record(std::string name, const LBFSTRQ24_PARAMS* record);
    TraceNode Record(std::string name, const LBFSTRQ25_PARAMS* record);
    // The fields of a fiscal memory record depend on the kind the library reported with it.
    TraceNode Record(std::string name, const LBFSTRQ27_PARAMS* record, std::uint8_t kind);
    // What the library wrote back is read anew: the memory may have changed during the call.
    void ForgetMemory() { m_probe.Forget(); }

private:
    // The record copied out of the caller's memory, or the node that says why it cannot be.
    template <class R>
    bool Copy(const R* record, R& copy, TraceNode& node);

    TraceNode Value(std::string name, const LB_VALUE& value);
    TraceNode TextList(std::string name, const char* const* list, std::size_t count);
    TraceNode ValueList(std::string name, const LB_VALUE* list, std::size_t count);
    TraceNode ByteList(std::string name, const std::uint8_t* list, std::size_t count);
    // A field of a part that the record switches off: the library must not read it, so neither do we.
    TraceNode Unused(std::string name, const void* pointer) const;
    void Texts(std::vector<TraceNode>& out, const char* prefix, const char* const (&texts)[7]);
    template <class Status>
    void StatusFields(const Status& record, std::vector<TraceNode>& out);

    CMemoryProbe m_probe;
};
