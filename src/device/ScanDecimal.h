#pragma once
#include <optional>
#include <string_view>

// Reads a decimal integer the way "%d" does: leading blanks skipped, an optional sign, then
// digits up to the first other character. Empty when no digit follows. Out-of-range values
// are clamped to the int range.
std::optional<int> ScanDecimal(std::wstring_view text);
