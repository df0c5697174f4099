#include "RealLibrary.h"

#include "TracerErrors.h"
#include "device/Utf8.h"

CRealLibrary::CRealLibrary(const std::wstring& path, HMODULE tracer) : m_path(ToUtf8(path)) {
    // The altered search path finds the real library's own dependencies in its folder.
    m_module.reset(::LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH));
    if (!m_module) {
        m_loadFailure = "the real library " + m_path + " could not be loaded (error " +
                        std::to_string(::GetLastError()) + ")";
        return;
    }
    if (m_module.get() == tracer) {
        // Forwarding to ourselves would recurse until the stack runs out.
        m_module.reset();
        m_loadFailure = "the real library " + m_path + " is the tracer itself";
        return;
    }
    const auto& exports = DeviceExports();
    for (std::size_t i = 0; i < exports.size(); ++i) {
        const FARPROC address = ::GetProcAddress(m_module.get(), std::string(exports[i].name).c_str());
        if (!address) continue;
        m_addresses[i] = reinterpret_cast<RawFunction>(address);
        exports[i].store(m_table, m_addresses[i]);
    }
}

std::string CRealLibrary::Unavailable(std::string_view name) const {
    if (!m_loadFailure.empty()) return m_loadFailure;
    const auto& exports = DeviceExports();
    for (std::size_t i = 0; i < exports.size(); ++i)
        if (exports[i].name == name && m_addresses[i] == nullptr) return "the real library lacks " + std::string(name);
    return {};
}

int CRealLibrary::UnavailableResult() const {
    return m_loadFailure.empty() ? kTracerNoRealExport : kTracerNoRealLibrary;
}

std::string CRealLibrary::Summary() const {
    if (!m_loadFailure.empty()) return m_loadFailure;
    std::string missing;
    for (std::size_t i = 0; i < m_addresses.size(); ++i)
        if (m_addresses[i] == nullptr) {
            missing += ' ';
            missing += DeviceExports()[i].name;
        }
    return "real library " + m_path + (missing.empty() ? ", all names bound" : ", missing:" + missing);
}
