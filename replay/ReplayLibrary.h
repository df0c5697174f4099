#pragma once
#include <windows.h>

#include <set>
#include <string>
#include <string_view>

#include "device/DeviceFunctionTable.h"
#include "framework/UniqueHandle.h"

// The device library under replay, loaded by its full path, each export bound that it has.
// A library that lacks some functions can still replay the calls of the others.
class CReplayLibrary {
public:
    // False with `error` set when the file cannot be loaded as a library.
    bool Load(const std::wstring& path, std::string& error);

    const DeviceFunctionTable& Table() const { return m_table; }
    bool Has(std::string_view function) const { return m_found.count(std::string(function)) != 0; }
    const std::wstring& Path() const { return m_path; }
    HMODULE Module() const { return m_module.get(); }

    // BrivantServiceLibrary.dll beside the running program.
    static std::wstring Default();

private:
    fw::CModule m_module;
    DeviceFunctionTable m_table;
    std::set<std::string> m_found;
    std::wstring m_path;
};
