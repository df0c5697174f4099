#pragma once
#include <cstddef>

namespace device {
// The printer's VAT rates are the letters A to G, always seven slots in this order.
inline constexpr std::size_t kRateLetterCount = 7;
inline constexpr char kRateLetters[kRateLetterCount + 1] = "ABCDEFG";
}  // namespace device
