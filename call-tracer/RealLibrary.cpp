/*
 * Loads the library that calls are forwarded to and words whatever went wrong with it. The
 * constructor sets m_loadFailure once, and the three reporting methods test it first, so a failed
 * load outranks a missing name.
 */
#include "RealLibrary.h"

#include "TracerErrors.h"
#include "device/Utf8.h"

CRealLibrary::CRealLibrary(const std::wstring& path, HMODULE tracer) : m_path(ToUtf8(path)) {
    if (!m_library.Load(path)) {
        m_loadFailure = "the real library " + m_path + " could not be loaded (error " +
                        std::to_string(::GetLastError()) + ")";
        return;
    }
    if (m_library.Module() == tracer) {
        // Forwarding to ourselves would recurse until the stack runs out.
        m_library.Unload();
        m_loadFailure = "the real library " + m_path + " is the tracer itself";
    }
}

std::string CRealLibrary::Unavailable(std::string_view name) const {
    if (!m_loadFailure.empty()) return m_loadFailure;
    if (!m_library.Has(name)) return "the real library lacks " + std::string(name);
    return {};
}

// Fits a call for which Unavailable() gave a reason: with the library loaded it answers
// kTracerNoRealExport without checking that a name is missing.
int CRealLibrary::UnavailableResult() const {
    return m_loadFailure.empty() ? kTracerNoRealExport : kTracerNoRealLibrary;
}

std::string CRealLibrary::Summary() const {
    if (!m_loadFailure.empty()) return m_loadFailure;
    std::string missing;
    for (const std::string_view name : m_library.Missing()) {
        missing += ' ';
        missing += name;
    }
    return "real library " + m_path + (missing.empty() ? ", all names bound" : ", missing:" + missing);
}
