#pragma once
#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <string>

// Tells, before anything is read, whether the caller's memory can be read, so that a bad
// pointer is logged instead of crashing the caller. Checks page by page with the system's
// read probe, which costs next to nothing when the memory is fine (a query of the address
// space costs tens of microseconds under Wine).
class CMemoryProbe {
public:
    // A text read from the caller, Windows-1250 bytes as they stand.
    struct Text {
        enum class Status { kNull, kUnreadable, kComplete, kUnterminated, kTruncated };
        Status status = Status::kNull;
        std::string bytes;
    };

    static constexpr std::size_t kTextLimit = 4096;

    static bool Readable(const void* address, std::size_t size);
    static Text ReadText(const char* address);

private:
    // How many bytes from `address` on, at most `limit`, can be read.
    static std::size_t ReadableExtent(std::uintptr_t address, std::size_t limit);
};
