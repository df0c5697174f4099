#include "Arena.h"

#include <cstdint>

namespace {
// Large enough that a block serves many calls; untouched pages of it cost nothing.
constexpr std::size_t kBlockSize = 256 * 1024;
}  // namespace

void CArena::NewBlock(std::size_t atLeast) {
    const std::size_t size = atLeast > kBlockSize ? atLeast : kBlockSize;
    m_blocks.push_back(std::make_unique_for_overwrite<std::byte[]>(size));
    m_at = m_blocks.back().get();
    m_end = m_at + size;
}

void* CArena::Allocate(std::size_t size, std::size_t align) {
    const auto padding = [&] { return (align - reinterpret_cast<std::uintptr_t>(m_at) % align) % align; };
    if (m_at == nullptr || static_cast<std::size_t>(m_end - m_at) < padding() + size) NewBlock(size + align);
    m_at += padding();
    void* room = m_at;
    m_at += size;
    return room;
}

char* CArena::Open(std::size_t size) {
    if (m_at == nullptr || static_cast<std::size_t>(m_end - m_at) < size) NewBlock(size);
    return reinterpret_cast<char*>(m_at);
}
