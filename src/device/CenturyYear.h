#pragma once
#include <cstdint>
#include <optional>

// The printer keeps a year as one byte within its century: 0-49 are 2000-2049, 50-99 are 1950-1999.
inline constexpr int kEarliestCenturyYear = 1950;
inline constexpr int kLatestCenturyYear = 2049;

// Whether the year byte can hold `year`.
constexpr bool IsCenturyYear(int year) noexcept { return year >= kEarliestCenturyYear && year <= kLatestCenturyYear; }

// The full year of a year byte read from the printer.
int FullYearOfCenturyByte(std::uint8_t year) noexcept;
// The byte of a full year; empty outside 1950-2049, which the byte cannot tell apart.
std::optional<std::uint8_t> CenturyByteOfFullYear(int year) noexcept;
// The warning for a date whose year the byte cannot hold.
inline constexpr wchar_t kCenturyRangeWarning[] = L"Data powinna być z zakresu <1950,2049>";
