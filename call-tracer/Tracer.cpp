#include "Tracer.h"

#include <utility>

#include "TracerErrors.h"
#include "TracerSettings.h"

// The forwarding stubs jump through these; each is the real export or a function that
// answers the tracer's own error.
extern "C" CRealLibrary::RawFunction g_forwardTargets[kDeviceExportCount];

namespace {

INIT_ONCE g_once = INIT_ONCE_STATIC_INIT;
CTracer* g_tracer = nullptr;

HMODULE TracerModule() {
    HMODULE self = nullptr;
    ::GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                         reinterpret_cast<LPCWSTR>(&TracerModule), &self);
    return self;
}

std::wstring FolderOf(HMODULE module) {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = ::GetModuleFileNameW(module, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    const auto slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring(L".") : path.substr(0, slash);
}

extern "C" int __cdecl NoRealLibrary() { return kTracerNoRealLibrary; }
extern "C" int __cdecl NoRealExport() { return kTracerNoRealExport; }

}  // namespace

CTracer::CTracer() {
    const HMODULE self = TracerModule();
    const std::wstring folder = FolderOf(self);
    const TracerSettings settings = TracerSettings::Load(folder);
    m_log = std::make_unique<CTraceLog>(settings.logFolder, settings.mailslot, settings.writeThrough);
    m_library = std::make_unique<CRealLibrary>(settings.libraryPath, self);
    for (std::size_t i = 0; i < kDeviceExportCount; ++i) {
        const auto address = m_library->Address(i);
        const auto fallback = m_library->UnavailableResult() == kTracerNoRealLibrary ? &NoRealLibrary : &NoRealExport;
        g_forwardTargets[i] = address ? address : reinterpret_cast<CRealLibrary::RawFunction>(fallback);
    }
    std::string note = "started in process " + std::to_string(::GetCurrentProcessId()) + "; " + m_library->Summary();
    if (m_log->Folder() != settings.logFolder) note += "; the log folder of the ini could not be written";
    m_log->Note(note);
    m_previousFilter = ::SetUnhandledExceptionFilter(&OnUnhandledException);
}

// The real library goes first, so that it is gone by the time the caller's FreeLibrary returns.
CTracer::~CTracer() {
    // Put back only while ours is the filter in force: one set after it may call it still.
    const LPTOP_LEVEL_EXCEPTION_FILTER current = ::SetUnhandledExceptionFilter(m_previousFilter);
    if (current != &OnUnhandledException) ::SetUnhandledExceptionFilter(current);
    m_library.reset();
    m_log.reset();
}

// The process is about to die: the calls still out are logged before the filter that was in
// force decides (it may end the process at once).
LONG WINAPI CTracer::OnUnhandledException(EXCEPTION_POINTERS* exception) {
    CTracer* const tracer = g_tracer;
    if (tracer == nullptr) return EXCEPTION_CONTINUE_SEARCH;
    tracer->Log().WriteAtDeath(tracer->CallsOut().TakeAll());
    return tracer->m_previousFilter ? tracer->m_previousFilter(exception) : EXCEPTION_CONTINUE_SEARCH;
}

BOOL CALLBACK CTracer::Create(INIT_ONCE*, void*, void**) {
    g_tracer = new CTracer();
    return TRUE;
}

CTracer& CTracer::Instance() {
    ::InitOnceExecuteOnce(&g_once, &Create, nullptr, nullptr);
    return *g_tracer;
}

void CTracer::WriteAtExit() {
    if (g_tracer) g_tracer->Log().WriteAtDeath(g_tracer->CallsOut().TakeAll());
}

void CTracer::Shutdown() {
    delete std::exchange(g_tracer, nullptr);
}
