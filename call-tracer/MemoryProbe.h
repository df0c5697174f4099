#pragma once
#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <string>

// Tells, before anything is read, whether the caller's memory can be read, so that a bad
// pointer is logged instead of crashing the caller. One probe serves one call: it remembers
// the last readable region, since a record's texts usually sit side by side.
class CMemoryProbe {
public:
    // A text read from the caller, Windows-1250 bytes as they stand.
    struct Text {
        enum class Status { kNull, kUnreadable, kComplete, kUnterminated, kTruncated };
        Status status = Status::kNull;
        std::string bytes;
    };

    static constexpr std::size_t kTextLimit = 4096;

    bool Readable(const void* address, std::size_t size);
    Text ReadText(const char* address);

private:
    // How many bytes from `address` on, at most `limit`, can be read.
    std::size_t ReadableExtent(std::uintptr_t address, std::size_t limit);

    std::uintptr_t m_regionStart = 0;
    std::uintptr_t m_regionEnd = 0;
};
