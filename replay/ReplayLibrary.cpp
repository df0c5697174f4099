#include "ReplayLibrary.h"

#include "device/Utf8.h"

std::wstring CReplayLibrary::Chosen(const std::wstring& asked) {
    return asked.empty() ? DeviceLibraryBesideProgram() : asked;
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
    if (!m_library.Load(m_path)) {
        const DWORD code = ::GetLastError();
        error = "cannot load " + ToUtf8(m_path) + " (error " + std::to_string(code) + ")";
        return false;
    }
    return true;
}
