/*
 * Cuts a file into lines inside one reusable buffer. Next looks for a line end between m_begin and
 * m_end and calls Fill for more bytes until it finds one or the file is done.
 */
#include "TraceFile.h"

#include <cstring>
#include <filesystem>

namespace {
constexpr std::size_t kBufferSize = 64 * 1024;
}  // namespace

bool CTraceFile::Open(const std::wstring& path) {
    m_file.open(std::filesystem::path(path), std::ios::binary);
    return m_file.is_open();
}

bool CTraceFile::Fill() {
    if (!m_file) return false;
    // Moving the unread rest to the front overwrites lines already handed out, which is why a line
    // holds only until the next call.
    if (m_begin > 0) {
        std::memmove(m_buffer.get(), m_buffer.get() + m_begin, m_end - m_begin);
        m_end -= m_begin;
        m_begin = 0;
    }
    // Still full after the move means that one unfinished line fills the buffer: 64 KB becomes 128
    // KB.
    if (m_end == m_size) {
        const std::size_t size = m_size ? m_size * 2 : kBufferSize;
        auto larger = std::make_unique_for_overwrite<char[]>(size);
        if (m_end) std::memcpy(larger.get(), m_buffer.get(), m_end);
        m_buffer = std::move(larger);
        m_size = size;
    }
    m_file.read(m_buffer.get() + m_end, static_cast<std::streamsize>(m_size - m_end));
    const auto got = static_cast<std::size_t>(m_file.gcount());
    m_end += got;
    if (!m_started && m_end >= 3) {
        m_started = true;
        if (std::memcmp(m_buffer.get(), "\xEF\xBB\xBF", 3) == 0) m_begin = 3;   // a script saved with a byte-order mark
    }
    return got > 0;
}

bool CTraceFile::Next(std::string_view& line) {
    for (;;) {
        const char* begin = m_buffer.get() + m_begin;
        const void* end = m_begin < m_end ? std::memchr(begin, '\n', m_end - m_begin) : nullptr;
        if (end) {
            line = std::string_view(begin, static_cast<const char*>(end) - begin);
            m_begin += line.size() + 1;
            break;
        }
        if (!Fill()) {
            // Nothing left over means the last line had its line end, so no empty line is reported
            // after it.
            if (m_begin == m_end) return false;
            line = std::string_view(m_buffer.get() + m_begin, m_end - m_begin);   // the last line, without a line end
            m_begin = m_end;
            break;
        }
    }
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return true;
}
