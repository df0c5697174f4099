#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "TraceNode.h"

// Everything the log says about one call.
struct TraceEntry {
    SYSTEMTIME time{};              // local time when the call came in
    DWORD thread = 0;
    std::string function;
    bool traced = true;             // false: forwarded without knowing its arguments
    std::vector<TraceNode> arguments;
    std::vector<TraceNode> writtenBack;
    bool forwarded = false;
    bool returned = true;           // false: the process died while the call was in the real library
    int result = 0;
    double microseconds = 0;        // time spent in the real library
    std::string failure;            // why the call was not forwarded
};
