#pragma once
#include <functional>
#include <memory>
#include <string>

#include "JsonValue.h"
#include "TraceCall.h"
#include "device/DeviceFunctionTable.h"

// One call rebuilt from a trace line, ready to be made: its arguments and records built and
// kept alive with everything they point to, and the buffers the library fills. Made once,
// called once.
class CPreparedCall {
public:
    // False with `error` naming the field when the line's arguments cannot be rebuilt; nothing
    // is called then.
    static bool Prepare(const TraceCall& call, CPreparedCall& prepared, std::string& error);

    int Invoke(const DeviceFunctionTable& table) const { return m_invoke(table); }
    // What the library wrote back, in the trace's form; empty for a call that fills nothing.
    JsonValue WrittenBack() const { return m_writtenBack ? m_writtenBack() : JsonValue::Object(); }

private:
    std::function<int(const DeviceFunctionTable&)> m_invoke;
    std::function<JsonValue()> m_writtenBack;
};
