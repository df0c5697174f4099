#include "TraceLog.h"

#include "TraceFormat.h"
#include "device/Cp1250.h"

namespace {

fw::CHandle OpenForAppending(const std::wstring& path) {
    // Shared for reading and writing, so that the logs can be watched while the program runs.
    return fw::CHandle(::CreateFileW(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                     nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
}

// The snooper reads mailslot messages as Windows-1250.
std::string Cp1250FromUtf8(const std::string& utf8) {
    const int size = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), size);
    return ToCp1250(wide);
}

std::string JsonEscaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out;
}

}  // namespace

CTraceLog::CTraceLog(const std::wstring& folder, bool mailslot) {
    ::CreateDirectoryW(folder.c_str(), nullptr);
    m_text = OpenForAppending(folder + L"\\" + kTextName);
    m_json = OpenForAppending(folder + L"\\" + kJsonName);
    if (mailslot) m_mailslot = std::make_unique<CMailslotWriter>();
}

void CTraceLog::Append(const fw::CHandle& file, const std::string& text) {
    if (!file) return;
    DWORD written = 0;
    ::WriteFile(file.get(), text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
}

void CTraceLog::Write(const TraceEntry& entry) {
    const std::string text = CTraceFormat::Text(entry);
    const std::string json = CTraceFormat::Json(entry);
    {
        ::AcquireSRWLockExclusive(&m_lock);
        Append(m_text, text);
        Append(m_json, json);
        ::ReleaseSRWLockExclusive(&m_lock);
    }
    if (m_mailslot) m_mailslot->Post(Cp1250FromUtf8(CTraceFormat::Line(entry)));
}

void CTraceLog::Note(const std::string& text) {
    SYSTEMTIME now{};
    ::GetLocalTime(&now);
    char stamp[40];
    std::snprintf(stamp, sizeof stamp, "%04u-%02u-%02u %02u:%02u:%02u.%03u", now.wYear, now.wMonth, now.wDay,
                  now.wHour, now.wMinute, now.wSecond, now.wMilliseconds);
    ::AcquireSRWLockExclusive(&m_lock);
    Append(m_text, std::string(stamp) + "  tracer: " + text + "\n");
    Append(m_json, "{\"time\":\"" + std::string(stamp) + "\",\"tracer\":\"" + JsonEscaped(text) + "\"}\n");
    ::ReleaseSRWLockExclusive(&m_lock);
}
