#pragma once
#include <array>

#include "values/Decimal.h"
#include "values/PrinterState.h"
#include "values/Refusal.h"

// Splits a receipt's discount or surcharge over the rate letters in proportion to their sales,
// by largest remainder: each letter first takes the whole grosze of its exact share, and the
// grosze left over go one each to the letters with the largest remainders (ties: the earlier
// letter). The parts add up to the adjustment exactly. A discount leaves every letter that sold
// at least one grosz, as a line discount leaves its line above zero; one that cannot is refused.
class CLetterSplit {
public:
    using Totals = std::array<CDecimal, kRateLetters>;
    static Refusal Apply(const Totals& totals, CDecimal adjustment, bool surcharge, Totals& after);
};
