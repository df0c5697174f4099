#include "device/DeviceLibrary.h"

#include "device/DeviceFunctions.h"

namespace {

// A library named by its full path finds its own dependencies in its folder.
HMODULE LoadAt(const std::wstring& path) {
    return ::LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

}  // namespace

std::wstring DeviceLibraryBesideProgram() {
    wchar_t path[MAX_PATH] = L"";
    const DWORD length = ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return {};
    std::wstring fullName(path, length);
    const auto folderEnd = fullName.find_last_of(L'\\');
    if (folderEnd == std::wstring::npos) return {};
    fullName.resize(folderEnd + 1);
    return fullName + kDeviceLibraryName;
}

HMODULE LoadProgramDeviceLibrary() {
    const HMODULE library =
        ::LoadLibraryExW(kDeviceLibraryName, nullptr, LOAD_LIBRARY_SEARCH_APPLICATION_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (library || ::GetLastError() != ERROR_INVALID_PARAMETER) return library;
    // A Windows 7 without the search-path update knows no such flags: name the program's own
    // folder in full instead, which does not search the working folder either.
    const std::wstring beside = DeviceLibraryBesideProgram();
    return beside.empty() ? nullptr : LoadAt(beside);
}

bool CDeviceLibrary::Load(const std::wstring& path) {
    Unload();
    m_module.reset(LoadAt(path));
    if (!m_module) return false;
    m_addresses = BindEveryDeviceExport(m_module.get(), m_table);
    return true;
}

void CDeviceLibrary::Unload() {
    m_table = {};
    m_addresses = {};
    m_module.reset();
}

bool CDeviceLibrary::Has(std::string_view function) const {
    const std::size_t index = device::FunctionIndex(function);
    return index < m_addresses.size() && m_addresses[index] != nullptr;
}

std::vector<std::string_view> CDeviceLibrary::Missing() const {
    std::vector<std::string_view> missing;
    for (std::size_t i = 0; i < m_addresses.size(); ++i)
        if (m_addresses[i] == nullptr) missing.push_back(device::kFunctionNames[i]);
    return missing;
}
