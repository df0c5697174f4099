/*
 * Converts years to and from the century byte, split after 49: 2049 gives 49, 1950 gives 50.
 */
#include "device/CenturyYear.h"

int FullYearOfCenturyByte(std::uint8_t year) noexcept { return year <= 49 ? 2000 + year : 1900 + year; }

std::optional<std::uint8_t> CenturyByteOfFullYear(int year) noexcept {
    if (!IsCenturyYear(year)) return std::nullopt;
    return static_cast<std::uint8_t>(year > 1999 ? year - 2000 : year - 1900);
}
