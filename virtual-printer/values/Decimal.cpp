/*
 * Does the arithmetic on amounts held as whole millionths in 64-bit integers. Parsing scales the
 * text up, and products and VAT shares go through a 128-bit multiply and divide before RoundMicro
 * cuts them to the wanted decimals. Formatting rounds the same way and splits the number into
 * units and fraction. Results out of range come back empty from MulDiv instead of wrapping.
 */
#include "values/Decimal.h"

namespace {

// Nine digits give less than 10^15 millionths, far under kLimit.
constexpr int kMaxIntegerDigits = 9;
constexpr std::int64_t kPowers[] = {1, 10, 100, 1000, 10000, 100000, 1000000};

// Values stay far below the int64 limit, so that rounding can never overflow.
constexpr std::uint64_t kLimit = std::uint64_t{1} << 62;

// Rounds a value in millionths half up to `places` decimals.
std::int64_t RoundMicro(std::int64_t micro, int places) {
    // `places` must lie from 0 to 6. With 2, the step is 10,000: 1.005 is 1,005,000, plus 5,000
    // makes 1,010,000, or 1.01.
    const std::int64_t step = kPowers[6 - places];
    return (micro + step / 2) / step * step;
}

}  // namespace

// a * b / d without an intermediate overflow (i686 has no 128-bit integer): the product is
// formed in two 64-bit halves and divided bit by bit.
std::optional<std::int64_t> MulDiv(std::int64_t a, std::int64_t b, std::int64_t d) {
    const auto result = MulDivRemainder(a, b, d);
    if (!result) return std::nullopt;
    return result->quotient;
}

std::optional<QuotientRemainder> MulDivRemainder(std::int64_t a, std::int64_t b, std::int64_t d) {
    if (a < 0 || b < 0 || d <= 0) return std::nullopt;
    const auto ua = static_cast<std::uint64_t>(a);
    const auto ub = static_cast<std::uint64_t>(b);
    const std::uint64_t aLow = ua & 0xFFFFFFFFu, aHigh = ua >> 32, bLow = ub & 0xFFFFFFFFu, bHigh = ub >> 32;
    const std::uint64_t lowLow = aLow * bLow;
    // Each sum fits in 64 bits: the product of two 32-bit halves leaves room for one more 32-bit
    // value.
    const std::uint64_t middle1 = aHigh * bLow + (lowLow >> 32);
    const std::uint64_t middle2 = aLow * bHigh + (middle1 & 0xFFFFFFFFu);
    std::uint64_t high = aHigh * bHigh + (middle1 >> 32) + (middle2 >> 32);
    std::uint64_t low = (middle2 << 32) | (lowLow & 0xFFFFFFFFu);
    const auto divisor = static_cast<std::uint64_t>(d);
    // Past this check `high` is below the divisor, so it can start as the remainder of the long
    // division, which stays below the divisor after every step.
    if (high >= divisor) return std::nullopt;   // the quotient would not fit in 64 bits
    std::uint64_t remainder = high;
    std::uint64_t quotient = 0;
    for (int bit = 63; bit >= 0; --bit) {
        const bool carry = (remainder >> 63) != 0;
        remainder = (remainder << 1) | ((low >> bit) & 1u);
        quotient <<= 1;
        if (carry || remainder >= divisor) {
            remainder -= divisor;
            quotient |= 1u;
        }
    }
    // Stopping at 2^62 leaves room for the half step that RoundMicro adds.
    if (quotient >= kLimit) return std::nullopt;
    return QuotientRemainder{static_cast<std::int64_t>(quotient), static_cast<std::int64_t>(remainder)};
}

std::optional<CDecimal> CDecimal::Parse(const char* text, int maxFraction) {
    if (text == nullptr || *text == '\0') return std::nullopt;
    std::int64_t integer = 0;
    int integerDigits = 0;
    const char* p = text;
    for (; *p >= '0' && *p <= '9'; ++p) {
        if (++integerDigits > kMaxIntegerDigits) return std::nullopt;
        integer = integer * 10 + (*p - '0');
    }
    if (integerDigits == 0) return std::nullopt;
    std::int64_t fraction = 0;
    int fractionDigits = 0;
    if (*p == '.') {
        for (++p; *p >= '0' && *p <= '9'; ++p) {
            if (++fractionDigits > maxFraction) return std::nullopt;
            fraction = fraction * 10 + (*p - '0');
        }
        if (fractionDigits == 0) return std::nullopt;   // "12." is not an amount
    }
    if (*p != '\0') return std::nullopt;
    // "12.5" gives 12,000,000 + 5 * 100,000 = 12,500,000. The index needs `maxFraction` to be at
    // most 6.
    return CDecimal(integer * kScale + fraction * kPowers[6 - fractionDigits]);
}

std::optional<CDecimal> CDecimal::Times(CDecimal other, int places) const {
    // Both factors carry the scale, so one is divided out: 1.5 * 2 is 1,500,000 * 2,000,000 /
    // 1,000,000 = 3,000,000.
    const auto product = MulDiv(m_micro, other.m_micro, kScale);
    if (!product) return std::nullopt;
    return CDecimal(RoundMicro(*product, places));
}

std::optional<CDecimal> CDecimal::PercentOf(CDecimal percent, int places) const {
    const auto product = MulDiv(m_micro, percent.m_micro, kScale * 100);
    if (!product) return std::nullopt;
    return CDecimal(RoundMicro(*product, places));
}

CDecimal CDecimal::Rounded(int places) const { return CDecimal(RoundMicro(m_micro, places)); }

CDecimal CDecimal::VatIncluded(CDecimal percent) const {
    // Gross 123.00 at 23 percent holds 123 * 23 / 123 = 23.00. The quotient cannot exceed the
    // amount, so an amount below kLimit does not reach the zero fallback.
    return CDecimal(RoundMicro(MulDiv(m_micro, percent.m_micro, 100 * kScale + percent.m_micro).value_or(0), 2));
}

std::string CDecimal::Format(int places) const {
    const std::int64_t rounded = RoundMicro(m_micro, places);
    std::string text = std::to_string(rounded / kScale);
    if (places > 0) {
        // Adding kScale keeps the leading zeros: for 0.05 it gives "1050000", and two characters
        // after the 1 are "05".
        std::string fraction = std::to_string(rounded % kScale + kScale).substr(1, static_cast<std::size_t>(places));
        text += "." + fraction;
    }
    return text;
}

std::string CDecimal::FormatShort(int minPlaces) const {
    // All six decimals are written first, then zeros are dropped. The dot stops the loop, so
    // "10.000000" becomes "10." and then "10", not "1".
    std::string text = Format(6);
    while (text.back() == '0' && text.size() - text.find('.') - 1 > static_cast<std::size_t>(minPlaces)) text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}
