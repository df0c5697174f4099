#pragma once
#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "device/DeviceFunctionTable.h"
#include "framework/UniqueHandle.h"

// The library's file, as the program looks for it beside itself.
inline constexpr wchar_t kDeviceLibraryName[] = L"BrivantServiceLibrary.dll";

// The library's file in the running program's own folder; empty when that folder is not known.
std::wstring DeviceLibraryBesideProgram();
// As the program loads it: from its own folder or the system's, never from the working folder.
HMODULE LoadProgramDeviceLibrary();

// A device library that a tool loads by its path (the tracer's real library, the replay's),
// each export bound that it has: a library that lacks some names still serves the others.
class CDeviceLibrary {
public:
    using RawFunction = void (*)();

    // False when the file cannot be loaded; GetLastError says why.
    bool Load(const std::wstring& path);
    void Unload();

    HMODULE Module() const { return m_module.get(); }
    const DeviceFunctionTable& Table() const { return m_table; }
    // The export at `index` in binding order; null when it is missing.
    RawFunction Address(std::size_t index) const { return m_addresses[index]; }
    // Whether `function` is one of the 53 and the library has it.
    bool Has(std::string_view function) const;
    // The names the library lacks, in binding order.
    std::vector<std::string_view> Missing() const;

private:
    fw::CModule m_module;
    DeviceFunctionTable m_table;
    DeviceExportAddresses m_addresses{};
};
