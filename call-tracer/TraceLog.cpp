#include "TraceLog.h"

#include "LibraryThread.h"
#include "TraceFormat.h"
#include "device/Cp1250.h"

namespace {

// How long the writer thread stays without work before it ends and lets the tracer go.
constexpr DWORD kWriterIdleMilliseconds = 300;

fw::CHandle OpenForAppending(const std::wstring& path) {
    // Shared for reading and writing, so that the logs can be watched while the program runs.
    return fw::CHandle(::CreateFileW(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                     nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
}

void Append(const fw::CHandle& file, const std::string& text) {
    if (!file || text.empty()) return;
    DWORD written = 0;
    ::WriteFile(file.get(), text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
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

CTraceLog::CTraceLog(const std::wstring& folder, bool mailslot, bool writeThrough) : m_writeThrough(writeThrough) {
    Open(folder);
    if (!m_text || !m_json) {
        // A program's own folder is often not writable for its users: the logs go to the temporary folder.
        wchar_t temp[MAX_PATH + 1] = L"";
        const DWORD length = ::GetTempPathW(MAX_PATH + 1, temp);
        m_folder = std::wstring(temp, length) + L"BrivantCallTrace";
        Open(m_folder);
    }
    if (mailslot) m_mailslot = std::make_unique<CMailslotWriter>();
}

void CTraceLog::Open(const std::wstring& folder) {
    m_folder = folder;
    ::CreateDirectoryW(folder.c_str(), nullptr);
    m_text = OpenForAppending(folder + L"\\" + kTextName);
    m_json = OpenForAppending(folder + L"\\" + kJsonName);
}

// The writer thread holds a reference to the tracer, so it has ended before this runs.
CTraceLog::~CTraceLog() { Flush(); }

void CTraceLog::Write(const TraceEntry& entry) {
    Queue(CTraceFormat::Text(entry), CTraceFormat::Json(entry));
    if (m_mailslot) m_mailslot->Post(Cp1250FromUtf8(CTraceFormat::Line(entry)));
}

void CTraceLog::Note(const std::string& text) {
    SYSTEMTIME now{};
    ::GetLocalTime(&now);
    char date[16], time[16];
    std::snprintf(date, sizeof date, "%04u-%02u-%02u", now.wYear, now.wMonth, now.wDay);
    std::snprintf(time, sizeof time, "%02u:%02u:%02u.%03u", now.wHour, now.wMinute, now.wSecond, now.wMilliseconds);
    Queue(std::string(date) + " " + time + "  tracer: " + text + "\n",
          "{\"time\":\"" + std::string(date) + "T" + time + "\",\"tracer\":\"" + JsonEscaped(text) + "\"}\n");
}

void CTraceLog::Queue(const std::string& text, const std::string& json) {
    ::AcquireSRWLockExclusive(&m_queueLock);
    m_queuedText += text;
    m_queuedJson += json;
    const bool startWriter = !m_writeThrough && !m_writerRunning;
    if (startWriter) m_writerRunning = true;
    ::ReleaseSRWLockExclusive(&m_queueLock);
    if (m_writeThrough) Flush();
    if (startWriter) StartWriter();
}

void CTraceLog::Flush(bool mayWait) {
    std::string text, json;
    if (mayWait) {
        ::AcquireSRWLockExclusive(&m_fileLock);
        ::AcquireSRWLockExclusive(&m_queueLock);
    } else if (!::TryAcquireSRWLockExclusive(&m_fileLock)) {
        return;
    } else if (!::TryAcquireSRWLockExclusive(&m_queueLock)) {
        ::ReleaseSRWLockExclusive(&m_fileLock);
        return;
    }
    text.swap(m_queuedText);
    json.swap(m_queuedJson);
    ::ReleaseSRWLockExclusive(&m_queueLock);
    Append(m_text, text);
    Append(m_json, json);
    ::ReleaseSRWLockExclusive(&m_fileLock);
}

void CTraceLog::StartWriter() {
    if (StartLibraryThread([](void* self) { static_cast<CTraceLog*>(self)->RunWriter(); }, this)) return;
    // Without a thread the entries are written at once, as with write-through.
    ::AcquireSRWLockExclusive(&m_queueLock);
    m_writerRunning = false;
    ::ReleaseSRWLockExclusive(&m_queueLock);
    Flush();
}

void CTraceLog::RunWriter() {
    DWORD idle = 0;
    for (;;) {
        ::Sleep(kWriteMilliseconds);
        ::AcquireSRWLockExclusive(&m_queueLock);
        const bool empty = m_queuedText.empty() && m_queuedJson.empty();
        if (empty && idle >= kWriterIdleMilliseconds) {
            m_writerRunning = false;
            ::ReleaseSRWLockExclusive(&m_queueLock);
            return;
        }
        ::ReleaseSRWLockExclusive(&m_queueLock);
        if (empty) {
            idle += kWriteMilliseconds;
            continue;
        }
        idle = 0;
        Flush();
    }
}
