/*
 * Appends time-stamped sequences to a file that Start opens; until then Write does nothing.
 */
#include "line/TrafficLog.h"

#include <windows.h>

#include <cstdio>

bool CTrafficLog::Start(const char* fileName) {
    if (fileName == nullptr || *fileName == '\0') return false;
    // Append access puts each write at the end of the file, so an existing log is continued. The
    // new handle replaces the old one even when opening fails, which ends the earlier log.
    m_file.reset(::CreateFileA(fileName, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                               FILE_ATTRIBUTE_NORMAL, nullptr));
    return static_cast<bool>(m_file);
}

void CTrafficLog::Stop() { m_file.reset(); }

void CTrafficLog::Write(bool toPrinter, const std::string& sequence) {
    if (!m_file) return;
    SYSTEMTIME now{};
    ::GetLocalTime(&now);
    char stamp[48];
    std::snprintf(stamp, sizeof(stamp), "%04u-%02u-%02u %02u:%02u:%02u.%03u %s ", now.wYear, now.wMonth, now.wDay,
                  now.wHour, now.wMinute, now.wSecond, now.wMilliseconds, toPrinter ? ">>" : "<<");
    const std::string line = stamp + sequence + "\r\n";
    DWORD written = 0;
    ::WriteFile(m_file.get(), line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
}
