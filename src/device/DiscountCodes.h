#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>

namespace device {

// What a record's discount code asks for: taken off or put on top, a rate in percent or an amount.
struct Discount {
    bool surcharge = false;
    bool rate = false;
    constexpr bool operator==(const Discount&) const = default;
};

// Every record codes no discount as 0. A sales line and a transaction end code the same four
// kinds in different orders, from 1: the code is the index in its table plus one.
inline constexpr std::uint8_t kNoDiscount = 0;
inline constexpr Discount kLineDiscounts[] = {{false, false}, {false, true}, {true, false}, {true, true}};
inline constexpr Discount kEndDiscounts[] = {{false, true}, {true, true}, {false, false}, {true, false}};
// The older transaction end knows only the first two of the end's codes, the two rates.
inline constexpr std::size_t kOlderEndDiscountCount = 2;

// The discount that `code` asks for in `table`; nothing for kNoDiscount or a code past the table.
template <std::size_t N>
constexpr std::optional<Discount> DiscountOf(const Discount (&table)[N], int code) {
    if (code < 1 || static_cast<std::size_t>(code) > N) return std::nullopt;
    return table[code - 1];
}

// The code of `discount` in `table`.
template <std::size_t N>
constexpr std::uint8_t DiscountCode(const Discount (&table)[N], Discount discount) {
    for (std::size_t i = 0; i < N; ++i) {
        if (table[i] == discount) return static_cast<std::uint8_t>(i + 1);
    }
    return kNoDiscount;
}

}  // namespace device
