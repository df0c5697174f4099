#include "Arena.h"

namespace {
// Enough for the largest record with every list full; a larger call takes blocks of its own.
constexpr std::size_t kBlockSize = 64 * 1024;

}  // namespace

void CArena::NextBlock(std::size_t size, std::size_t align) {
    // Blocks kept from an earlier call first; one too small for this request is passed over.
    while (m_at != nullptr && m_block + 1 < m_blocks.size()) {
        const Block& next = m_blocks[++m_block];
        m_at = next.memory.get();
        m_end = m_at + next.size;
        if (Padding(align) + size <= next.size) return;
    }
    const std::size_t bytes = size + align > kBlockSize ? size + align : kBlockSize;
    m_blocks.push_back({std::make_unique_for_overwrite<std::byte[]>(bytes), bytes});
    m_block = m_blocks.size() - 1;
    m_at = m_blocks.back().memory.get();
    m_end = m_at + bytes;
}

void CArena::Reset() {
    if (m_blocks.empty()) return;
    m_block = 0;
    m_at = m_blocks.front().memory.get();
    m_end = m_at + m_blocks.front().size;
}
