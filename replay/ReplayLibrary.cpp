#include "ReplayLibrary.h"

#include "device/Utf8.h"

std::wstring CReplayLibrary::Default() {
    wchar_t exe[MAX_PATH] = L"";
    const DWORD length = ::GetModuleFileNameW(nullptr, exe, MAX_PATH);
    const std::wstring path(exe, length);
    return path.substr(0, path.find_last_of(L"\\/") + 1) + L"BrivantServiceLibrary.dll";
}

bool CReplayLibrary::Load(const std::wstring& path, std::string& error) {
    // A full path, never the search path: the library asked for, not one planted in the working folder.
    wchar_t full[MAX_PATH * 2] = L"";
    const DWORD length = ::GetFullPathNameW(path.c_str(), static_cast<DWORD>(std::size(full)), full, nullptr);
    if (length == 0 || length >= std::size(full)) {
        error = "not a usable path: " + ToUtf8(path);
        return false;
    }
    m_path.assign(full, length);
    // Its own dependencies are looked for beside it, as they would be beside the program.
    m_module.reset(::LoadLibraryExW(m_path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH));
    if (!m_module) {
        const DWORD code = ::GetLastError();
        error = "cannot load " + ToUtf8(m_path) + " (error " + std::to_string(code) + ")";
        return false;
    }
    for (const DeviceExport& entry : DeviceExports()) {
        const std::string name(entry.name);
        const FARPROC address = ::GetProcAddress(m_module.get(), name.c_str());
        if (address == nullptr) continue;
        entry.store(m_table, reinterpret_cast<void (*)()>(address));
        m_found.insert(name);
    }
    return true;
}
