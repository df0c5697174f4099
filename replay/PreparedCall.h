#pragma once
#include <string>

#include "Arena.h"
#include "JsonDocument.h"
#include "JsonNode.h"
#include "JsonWriter.h"
#include "RecordEncoder.h"
#include "device/DeviceFunctionTable.h"

// One call rebuilt from a trace line, ready to be made: its arguments and records built in the
// arena with everything they point to, and the buffers the library fills. Made once, called
// once; valid until the arena is reset.
class CPreparedCall {
public:
    // False with `error` naming the field when the line's arguments cannot be rebuilt; nothing
    // is called then.
    static bool Prepare(const std::string& function, const JsonNode& arguments, CRecordEncoder& encoder, CArena& arena,
                        CPreparedCall& prepared, std::string& error);

    int Invoke(const DeviceFunctionTable& table) const { return m_invoke(table, m_arguments); }
    // What the library wrote back, in the trace's form; empty for a call that fills nothing.
    CJsonDocument WrittenBack() const;

private:
    // The function's argument list in the arena, and what calls it and reads what came back.
    const void* m_arguments = nullptr;
    int (*m_invoke)(const DeviceFunctionTable&, const void*) = nullptr;
    void (*m_writtenBack)(const void*, CJsonWriter&) = nullptr;
};
