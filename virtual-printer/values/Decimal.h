#pragma once
#include <compare>
#include <cstdint>
#include <optional>
#include <string>

// floor(a * b / d) for non-negative values, exact; empty when the result is out of range.
std::optional<std::int64_t> MulDiv(std::int64_t a, std::int64_t b, std::int64_t d);

struct QuotientRemainder {
    std::int64_t quotient;
    std::int64_t remainder;
};
// a * b = quotient * d + remainder, exact; empty when the quotient is out of range.
std::optional<QuotientRemainder> MulDivRemainder(std::int64_t a, std::int64_t b, std::int64_t d);

// An exact non-negative decimal, held in millionths: money never passes through floating point.
class CDecimal {
public:
    constexpr CDecimal() = default;
    static constexpr CDecimal FromUnits(std::int64_t units) { return CDecimal(units * kScale); }

    // Reads digits with an optional dot and at most `maxFraction` digits after it; no sign,
    // no blanks, no comma. Empty for anything else, a null text included.
    static std::optional<CDecimal> Parse(const char* text, int maxFraction);

    // The product, rounded half up to `places` decimals; empty on overflow.
    std::optional<CDecimal> Times(CDecimal other, int places) const;
    // This share of `percent` percent, rounded half up to `places` decimals.
    std::optional<CDecimal> PercentOf(CDecimal percent, int places) const;
    CDecimal Rounded(int places) const;
    // The VAT contained in this gross amount at `percent`, to the grosz.
    CDecimal VatIncluded(CDecimal percent) const;

    CDecimal operator+(CDecimal other) const { return CDecimal(m_micro + other.m_micro); }
    // Callers compare first: a decimal never goes below zero.
    CDecimal operator-(CDecimal other) const { return CDecimal(m_micro - other.m_micro); }
    CDecimal& operator+=(CDecimal other) { m_micro += other.m_micro; return *this; }
    auto operator<=>(const CDecimal&) const = default;

    bool IsZero() const { return m_micro == 0; }
    // Fixed `places` decimals, as printed on the roll: "12.00".
    std::string Format(int places) const;
    // As few decimals as the value needs, at least `minPlaces`: "10", "1.5".
    std::string FormatShort(int minPlaces = 0) const;
    std::int64_t Micro() const { return m_micro; }
    static CDecimal FromMicro(std::int64_t micro) { return CDecimal(micro); }

private:
    static constexpr std::int64_t kScale = 1'000'000;
    constexpr explicit CDecimal(std::int64_t micro) : m_micro(micro) {}
    std::int64_t m_micro = 0;
};
