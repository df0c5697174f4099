#include "MemoryProbe.h"

#include <cstring>

namespace {

std::uintptr_t PageSize() {
    static const std::uintptr_t size = [] {
        SYSTEM_INFO info{};
        ::GetSystemInfo(&info);
        return static_cast<std::uintptr_t>(info.dwPageSize);
    }();
    return size;
}

}  // namespace

std::size_t CMemoryProbe::ReadableExtent(std::uintptr_t address, std::size_t limit) {
    std::size_t extent = 0;
    while (extent < limit) {
        const std::uintptr_t at = address + extent;
        if (at < address) break;   // wrapped around the address space
        const std::uintptr_t pageEnd = (at | (PageSize() - 1)) + 1;
        const std::size_t chunk = pageEnd - at < limit - extent ? static_cast<std::size_t>(pageEnd - at) : limit - extent;
        // Only pages that the library itself would read are probed, so a guard page that the
        // probe trips is one the library would have tripped too.
        if (::IsBadReadPtr(reinterpret_cast<const void*>(at), chunk)) break;
        extent += chunk;
    }
    return extent;
}

bool CMemoryProbe::Readable(const void* address, std::size_t size) {
    if (address == nullptr) return false;
    return ReadableExtent(reinterpret_cast<std::uintptr_t>(address), size) == size;
}

CMemoryProbe::Text CMemoryProbe::ReadText(const char* address) {
    Text text;
    if (address == nullptr) return text;
    const auto start = reinterpret_cast<std::uintptr_t>(address);
    // Page by page: a short text at the end of readable memory must not fail for want of the next page.
    std::size_t checked = 0;
    while (checked < kTextLimit) {
        const std::uintptr_t pageEnd = ((start + checked) | (PageSize() - 1)) + 1;
        std::size_t span = static_cast<std::size_t>(pageEnd - (start + checked));
        if (span > kTextLimit - checked) span = kTextLimit - checked;
        if (ReadableExtent(start + checked, span) != span) break;
        const void* terminator = std::memchr(address + checked, 0, span);
        if (terminator != nullptr) {
            text.status = Text::Status::kComplete;
            text.bytes.assign(address, static_cast<const char*>(terminator));
            return text;
        }
        checked += span;
    }
    if (checked == 0) {
        text.status = Text::Status::kUnreadable;
        return text;
    }
    text.status = checked < kTextLimit ? Text::Status::kUnterminated : Text::Status::kTruncated;
    text.bytes.assign(address, checked);
    return text;
}
