#include "LogFile.h"

bool CLogFile::Open(const std::wstring& path) {
    // Shared for reading and writing, so that the logs can be watched while the program runs.
    m_file.reset(::CreateFileW(path.c_str(), FILE_APPEND_DATA | FILE_READ_ATTRIBUTES,
                               FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                               FILE_ATTRIBUTE_NORMAL, nullptr));
    return static_cast<bool>(m_file);
}

long long CLogFile::Size() const {
    LARGE_INTEGER size{};
    return ::GetFileSizeEx(m_file.get(), &size) ? size.QuadPart : -1;
}

void CLogFile::WriteNext() {
    if (m_next.empty()) return;
    m_sizeBefore = Size();
    DWORD written = 0;
    if (m_file) ::WriteFile(m_file.get(), m_next.data(), static_cast<DWORD>(m_next.size()), &written, nullptr);
    m_next.clear();
    m_sizeBefore = -1;
}

// Another process appending to the same file at that moment would make the size misleading;
// then an entry may be written twice, never lost.
void CLogFile::FinishAfterDeath() {
    if (m_next.empty()) return;
    std::size_t done = 0;
    const long long size = m_sizeBefore < 0 ? -1 : Size();
    if (size > m_sizeBefore) done = static_cast<std::size_t>(size - m_sizeBefore);
    if (done < m_next.size()) {
        m_next.erase(0, done);
        WriteNext();
    }
    m_next.clear();
}
