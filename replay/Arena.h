#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

// The storage of everything one prepared call points at (texts, lists, records, its argument
// list), handed out in order from blocks that are kept and used again for the next call once
// Reset says the call is done: memory touched for the first time is dear, memory used again is
// not. Nothing handed out moves before the next Reset.
class CArena {
public:
    CArena() = default;
    CArena(const CArena&) = delete;
    CArena& operator=(const CArena&) = delete;

    // Uninitialised room for `size` bytes aligned to `align` (a power of two).
    void* Allocate(std::size_t size, std::size_t align) {
        if (m_at == nullptr || static_cast<std::size_t>(m_end - m_at) < Padding(align) + size) NextBlock(size, align);
        m_at += Padding(align);
        void* room = m_at;
        m_at += size;
        return room;
    }
    // `count` zeroed entries; they are never destroyed, so only plain data may live here.
    template <class T>
    T* Array(std::size_t count) {
        static_assert(std::is_trivially_destructible_v<T> && std::is_trivially_default_constructible_v<T>);
        T* entries = static_cast<T*>(Allocate(sizeof(T) * count, alignof(T)));
        std::uninitialized_value_construct_n(entries, count);
        return entries;
    }
    // Room for up to `size` characters, not yet taken: Keep then takes the first `used` of them.
    // For a text whose length is known only once it is written.
    char* Open(std::size_t size) {
        if (m_at == nullptr || static_cast<std::size_t>(m_end - m_at) < size) NextBlock(size, 1);
        return reinterpret_cast<char*>(m_at);
    }
    void Keep(std::size_t used) { m_at += used; }
    // Everything handed out so far is given back at once, to be handed out again.
    void Reset();

private:
    struct Block {
        std::unique_ptr<std::byte[]> memory;
        std::size_t size;
    };
    std::size_t Padding(std::size_t align) const { return (align - reinterpret_cast<std::uintptr_t>(m_at) % align) % align; }
    // Moves on to a block with room for `size` bytes after padding to `align`.
    void NextBlock(std::size_t size, std::size_t align);

    std::vector<Block> m_blocks;
    std::size_t m_block = 0;          // the block handed out from
    std::byte* m_at = nullptr;
    std::byte* m_end = nullptr;
};
