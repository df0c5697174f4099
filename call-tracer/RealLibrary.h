#pragma once
#include <windows.h>

#include <string>
#include <string_view>

#include "device/DeviceLibrary.h"

// The library behind the tracer, loaded by its full path and bound name by name: a missing
// name leaves its entry empty and the other names still work.
class CRealLibrary {
public:
    using RawFunction = CDeviceLibrary::RawFunction;

    CRealLibrary(const std::wstring& path, HMODULE tracer);

    const DeviceFunctionTable& Table() const { return m_library.Table(); }
    // The export at `index` in binding order; null when it is missing.
    RawFunction Address(std::size_t index) const { return m_library.Address(index); }
    // Why the export `name` cannot be called; empty when it can.
    std::string Unavailable(std::string_view name) const;
    // What loading said: the path, and the error or the missing names.
    std::string Summary() const;
    int UnavailableResult() const;

private:
    CDeviceLibrary m_library;
    std::string m_path;
    std::string m_loadFailure;
};
