#pragma once
#include <string>

// The four connection values that the settings dialog reads and writes, held by the
// application object for the whole run.
struct ConnectionValues {
    int& portIndex;
    std::wstring& portName;
    int& baudIndex;
    int& baudRate;
};
