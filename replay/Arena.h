#pragma once
#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

// The storage of everything the prepared calls point at (texts, lists, records, argument lists),
// taken in large blocks and handed out in order: a trace's calls are all prepared before the
// first is made, and all stay until the replay ends, so nothing is given back one by one.
// Nothing handed out ever moves.
class CArena {
public:
    CArena() = default;
    CArena(const CArena&) = delete;
    CArena& operator=(const CArena&) = delete;

    // Uninitialised room for `size` bytes aligned to `align` (a power of two).
    void* Allocate(std::size_t size, std::size_t align);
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
    char* Open(std::size_t size);
    void Keep(std::size_t used) { m_at += used; }

private:
    void NewBlock(std::size_t atLeast);

    std::vector<std::unique_ptr<std::byte[]>> m_blocks;
    std::byte* m_at = nullptr;
    std::byte* m_end = nullptr;
};
