#pragma once
#include <windows.h>

#include <string>
#include <string_view>

#include "device/DeviceLibrary.h"

// The device library under replay, loaded by its full path, each export bound that it has.
// A library that lacks some functions can still replay the calls of the others.
class CReplayLibrary {
public:
    // False with `error` set when the file cannot be loaded as a library.
    bool Load(const std::wstring& path, std::string& error);

    const DeviceFunctionTable& Table() const { return m_library.Table(); }
    bool Has(std::string_view function) const { return m_library.Has(function); }
    const std::wstring& Path() const { return m_path; }
    HMODULE Module() const { return m_library.Module(); }

    // The library asked for with --library, or else the one beside the running program.
    static std::wstring Chosen(const std::wstring& asked);

private:
    CDeviceLibrary m_library;
    std::wstring m_path;
};
