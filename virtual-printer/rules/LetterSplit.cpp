/*
 * Converts the totals to whole grosze, splits the adjustment in integers and converts back at the
 * end, so the shares can add up exactly. On a refusal `after` holds the unadjusted totals, because
 * letters are rewritten only once the whole split has succeeded.
 */
#include "rules/LetterSplit.h"

#include "values/Widen.h"

namespace {

constexpr std::int64_t kMicroPerGrosz = 10'000;

}  // namespace

Refusal CLetterSplit::Apply(const Totals& totals, CDecimal adjustment, bool surcharge, Totals& after) {
    after = totals;
    std::array<std::int64_t, kRateLetters> sales{};
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < sales.size(); ++i) {
        sales[i] = totals[i].Micro() / kMicroPerGrosz;
        sum += sales[i];
    }
    const std::int64_t wanted = adjustment.Micro() / kMicroPerGrosz;
    if (wanted == 0) return {};
    // This also keeps `sum`, the divisor of the shares below, from being zero.
    if (sum == 0) return {vp::kBadDiscount, L"Rabat lub dopłata bez pozycji sprzedaży"};

    std::array<std::int64_t, kRateLetters> shares{};
    std::array<std::int64_t, kRateLetters> remainders{};
    // A discount may take from each letter all but its last grosz.
    std::int64_t capacity = 0;
    // Sales of 1.00 and 0.01 give a capacity of 99 + 0 grosze.
    for (const std::int64_t s : sales) capacity += s > 0 ? s - 1 : 0;
    if (!surcharge && wanted > capacity) {
        return {vp::kDiscountExceedsLetters, L"Rabat " + Widen(adjustment.Format(2)) + L", stawki mogą przyjąć najwyżej " +
                                                  Widen(CDecimal::FromMicro(capacity * kMicroPerGrosz).Format(2))};
    }
    // For sales of 100 and 200 grosze and a discount of 50, the shares are 16 (remainder 200) and
    // 33 (remainder 100); the grosz left over goes to the first letter, which gives 83 and 167.
    std::int64_t given = 0;
    for (std::size_t i = 0; i < sales.size(); ++i) {
        if (sales[i] == 0) continue;
        // Below the capacity, each exact share stays below its letter's sale.
        const auto split = MulDivRemainder(wanted, sales[i], sum);
        if (!split) return vp::kBadDiscount;
        shares[i] = split->quotient;
        remainders[i] = split->remainder;
        given += shares[i];
    }
    std::int64_t left = wanted - given;
    while (left > 0) {
        std::size_t best = sales.size();
        for (std::size_t i = 0; i < sales.size(); ++i) {
            // Sales of 1 and 100 with a discount of 99 leave one grosz over: the first letter has
            // the larger remainder (99 against 2) but no room, so the second takes it.
            const bool canTake = sales[i] > 0 && (surcharge || shares[i] < sales[i] - 1);
            if (canTake && (best == sales.size() || remainders[i] > remainders[best])) best = i;
        }
        if (best == sales.size()) return vp::kDiscountExceedsLetters;
        ++shares[best];
        remainders[best] = -1;   // one grosz a letter
        --left;
    }
    for (std::size_t i = 0; i < sales.size(); ++i) {
        const std::int64_t letter = surcharge ? sales[i] + shares[i] : sales[i] - shares[i];
        after[i] = CDecimal::FromMicro(letter * kMicroPerGrosz);
    }
    return {};
}
