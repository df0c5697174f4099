#pragma once
#include <cstddef>
#include <optional>

namespace device {
// The printer's VAT rates are the letters A to G, always seven slots in this order.
inline constexpr std::size_t kRateLetterCount = 7;
inline constexpr char kRateLetters[kRateLetterCount + 1] = "ABCDEFG";
// What the printer takes, in place of a rate, for a letter that is exempt.
inline constexpr char kExemptRateText[] = "100";

// The slot of `letter`; nothing for a character that is no rate letter.
constexpr std::optional<std::size_t> RateLetterIndex(char letter) {
    for (std::size_t i = 0; i < kRateLetterCount; ++i) {
        if (kRateLetters[i] == letter) return i;
    }
    return std::nullopt;
}
}  // namespace device
