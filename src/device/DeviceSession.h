#pragma once
#include <string_view>

#include "device/DeviceFunctionTable.h"

// What a command needs of the printer: the library's functions, the command set the printer
// speaks and the report of a failed call. It refers to what the application object owns and
// fills at start-up, so a command never sees the application itself.
class CDeviceSession {
public:
    CDeviceSession(const DeviceFunctionTable& functions, const int& newCommandSet) noexcept
        : m_functions(functions), m_newCommandSet(newCommandSet) {}

    const DeviceFunctionTable& Device() const noexcept { return m_functions; }
    // True on a printer that answered LBFSTRQ, false on one of the older command set.
    bool NewCommandSet() const noexcept { return m_newCommandSet != 0; }
    // Reports a failed library call through the library's own error display.
    void ReportDeviceError(std::wstring_view title, int code) const;

private:
    const DeviceFunctionTable& m_functions;
    const int& m_newCommandSet;
};
