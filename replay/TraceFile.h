#pragma once
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

// A trace read line by line through one buffer that serves line after line: a trace of large
// records is megabytes, and memory touched for the first time is dear, memory used again is not.
// A UTF-8 byte-order mark at the start is passed over, and so is the '\r' of a "\r\n" line end.
class CTraceFile {
public:
    bool Open(const std::wstring& path);
    // The next line, valid until the next call; false at the end of the file.
    bool Next(std::string_view& line);

private:
    // Reads more after what is left of the buffer; false when the file has no more.
    bool Fill();

    std::ifstream m_file;
    std::unique_ptr<char[]> m_buffer;
    std::size_t m_size = 0;    // of the buffer: it grows only for a line longer than it
    std::size_t m_begin = 0;   // what is read and not yet handed out
    std::size_t m_end = 0;
    bool m_started = false;
};
