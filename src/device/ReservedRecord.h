#pragma once
#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
// A record that the library fills, followed by the bytes it may write beyond the fields read.
template <class Params, std::size_t kReservedSize>
struct ReservedRecord {
    static_assert(kReservedSize > sizeof(Params));
    Params params;
    std::uint8_t reserve[kReservedSize - sizeof(Params)];
};
#pragma pack(pop)
