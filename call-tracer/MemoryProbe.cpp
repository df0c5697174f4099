/*
 * Finds how far memory can be read without touching it, from the page protection VirtualQuery
 * reports. ReadableExtent walks adjoining regions through ReadableEnd, which remembers them in
 * m_regions; Readable and ReadText rely on the extent it returns.
 */
#include "MemoryProbe.h"

#include <cstring>

namespace {

// PAGE_GUARD is a modifier added to a protection: PAGE_READWRITE with PAGE_GUARD passes the mask,
// yet touching it raises an exception, so it is ruled out separately.
bool ReadableRegion(const MEMORY_BASIC_INFORMATION& region) {
    constexpr DWORD kReadable = PAGE_READONLY | PAGE_READWRITE | PAGE_WRITECOPY | PAGE_EXECUTE_READ |
                                PAGE_EXECUTE_READWRITE | PAGE_EXECUTE_WRITECOPY;
    return region.State == MEM_COMMIT && (region.Protect & kReadable) != 0 &&
           (region.Protect & (PAGE_GUARD | PAGE_NOACCESS)) == 0;
}

}  // namespace

// Returns the end of the readable region holding the address, or 0 if it cannot be read.
std::uintptr_t CMemoryProbe::ReadableEnd(std::uintptr_t address) {
    for (const Region& region : m_regions)
        if (address >= region.start && address < region.end) return region.end;
    MEMORY_BASIC_INFORMATION info{};
    if (::VirtualQuery(reinterpret_cast<const void*>(address), &info, sizeof info) == 0) return 0;
    if (!ReadableRegion(info)) return 0;
    const auto start = reinterpret_cast<std::uintptr_t>(info.BaseAddress);
    // The slots are reused in turn, so a new region replaces the one stored longest ago.
    m_regions[m_next] = {start, start + info.RegionSize};
    m_next = (m_next + 1) % m_regions.size();
    return start + info.RegionSize;
}

// With address 0x1FF0, limit 64 and a region ending at 0x2000, the first step gives 16; the result
// stays 16 if 0x2000 is unreadable, else grows to at most 64.
std::size_t CMemoryProbe::ReadableExtent(std::uintptr_t address, std::size_t limit) {
    std::size_t extent = 0;
    while (extent < limit) {
        const std::uintptr_t at = address + extent;
        if (at < address) break;   // wrapped around the address space
        const std::uintptr_t end = ReadableEnd(at);
        if (end == 0) break;
        extent = static_cast<std::size_t>(end - address);
    }
    return extent < limit ? extent : limit;
}

// A size of 0 counts as readable at any address but null.
bool CMemoryProbe::Readable(const void* address, std::size_t size) {
    if (address == nullptr) return false;
    return ReadableExtent(reinterpret_cast<std::uintptr_t>(address), size) == size;
}

CMemoryProbe::Text CMemoryProbe::ReadText(const char* address) {
    Text text;
    if (address == nullptr) return text;
    const std::size_t extent = ReadableExtent(reinterpret_cast<std::uintptr_t>(address), kTextLimit);
    if (extent == 0) {
        text.status = Text::Status::kUnreadable;
        return text;
    }
    const void* terminator = std::memchr(address, 0, extent);
    if (terminator != nullptr) {
        text.status = Text::Status::kComplete;
        text.bytes.assign(address, static_cast<const char*>(terminator));
    } else {
        // An extent below the limit means unreadable memory cut the text off; at the limit, more
        // text may follow.
        text.status = extent < kTextLimit ? Text::Status::kUnterminated : Text::Status::kTruncated;
        text.bytes.assign(address, extent);
    }
    return text;
}
