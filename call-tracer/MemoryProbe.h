#pragma once
#include <windows.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// Tells, before anything is read, whether the caller's memory can be read, so that a bad
// pointer is logged instead of crashing the caller. Asks the system about the address space
// and never touches memory to find out: no fault, and no guard page tripped. A query costs
// tens of microseconds under Wine, so the probe remembers the last few readable regions it
// found (a record's texts usually share one or two); it serves one call and is then forgotten.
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
    // Forgets the regions: after the library has run, memory may have changed hands.
    void Forget() { m_regions = {}; }

private:
    struct Region {
        std::uintptr_t start = 0;
        std::uintptr_t end = 0;
    };

    // How many bytes from `address` on, at most `limit`, can be read.
    std::size_t ReadableExtent(std::uintptr_t address, std::size_t limit);
    // The end of the readable region that holds `address`, or 0 when it cannot be read.
    std::uintptr_t ReadableEnd(std::uintptr_t address);

    std::array<Region, 4> m_regions{};
    std::size_t m_next = 0;
};
