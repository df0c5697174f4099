/*
 * Parses by hand in one pass: blanks, sign, then digits gathered in a wider type and clamped at
 * the end.
 */
#include "device/ScanDecimal.h"

#include <climits>
#include <cwctype>

std::optional<int> ScanDecimal(std::wstring_view text) {
    std::size_t position = 0;
    while (position < text.size() && std::iswspace(text[position])) ++position;
    bool negative = false;
    if (position < text.size() && (text[position] == L'+' || text[position] == L'-')) {
        negative = text[position] == L'-';
        ++position;
    }
    if (position >= text.size() || text[position] < L'0' || text[position] > L'9') return std::nullopt;
    long long value = 0;
    for (; position < text.size() && text[position] >= L'0' && text[position] <= L'9'; ++position) {
        // Once past 2147483648 further digits are consumed but not added, so long input cannot
        // overflow; that limit still lets "-2147483648" come out exact.
        if (value <= static_cast<long long>(INT_MAX) + 1) value = value * 10 + (text[position] - L'0');
    }
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}
