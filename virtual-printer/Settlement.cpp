/*
 * Works out what a receipt costs and how it is paid, checking the caller's figures against its own
 * at each stage. The order is fixed by the arithmetic: line total, discount or surcharge,
 * deposits, amount due, payment forms, cash and change. The first mismatch returns its code and
 * leaves the result partly filled, so the result counts only after vp::kOk.
 */
#include "Settlement.h"

#include "ErrorCodes.h"
#include "PaperRoll.h"

namespace {

// Spreads a receipt's discount or surcharge over the rate letters in proportion to their
// sales, so that the totalizers still add up to the receipt; the rounding rest goes to the last.
std::array<CDecimal, kRateLetters> Spread(const std::array<CDecimal, kRateLetters>& totals, CDecimal sum,
                                          CDecimal adjustment, bool surcharge) {
    std::array<CDecimal, kRateLetters> result = totals;
    // A zero sum must stop here, as it is the divisor of the shares below.
    if (adjustment.IsZero() || sum.IsZero()) return result;
    // The last letter with sales takes the rest; a letter without sales gets no share.
    int last = 0;
    for (int i = 0; i < kRateLetters; ++i) {
        if (!totals[static_cast<std::size_t>(i)].IsZero()) last = i;
    }
    CDecimal given;
    for (int i = 0; i < kRateLetters; ++i) {
        const CDecimal total = totals[static_cast<std::size_t>(i)];
        if (total.IsZero()) continue;
        CDecimal share;
        if (i == last) {
            // With 10.00 on each of three letters and a discount of 1.00, the first two get 0.33
            // and the last 0.34.
            share = given > adjustment ? CDecimal() : adjustment - given;
        } else {
            share = CDecimal::FromMicro(MulDiv(adjustment.Micro(), total.Micro(), sum.Micro()).value_or(0)).Rounded(2);
            given += share;
        }
        result[static_cast<std::size_t>(i)] = surcharge ? total + share : total - share;
    }
    return result;
}

}  // namespace

int CSettlement::Compute(const CReceipt& receipt, const SettlementInput& input, Settlement& out) {
    out = Settlement{};
    out.linesTotal = receipt.LinesTotal();
    // The caller's total is the sum before the receipt's discount or surcharge.
    if (input.total != out.linesTotal) return vp::kTotalMismatch;

    if (input.adjustmentKind != 0) {
        if (input.adjustmentKind < 1 || input.adjustmentKind > 4 || input.adjustmentValue.IsZero()) return vp::kBadDiscount;
        // Kinds 1 and 2 are percentages, 2 and 4 are surcharges; a sale line's discountKind is
        // numbered another way.
        const bool percent = input.adjustmentKind <= 2;
        out.surcharge = input.adjustmentKind == 2 || input.adjustmentKind == 4;
        if (percent) {
            if (input.adjustmentValue >= CDecimal::FromUnits(100)) return vp::kBadDiscount;
            const auto share = out.linesTotal.PercentOf(input.adjustmentValue, 2);
            if (!share) return vp::kBadDiscount;
            out.adjustment = *share;
            out.adjustmentLabel = Widen((out.surcharge ? "Dopłata " : "Rabat ") + input.adjustmentValue.FormatShort() + "%");
        } else {
            out.adjustment = input.adjustmentValue;
            out.adjustmentLabel = out.surcharge ? L"Dopłata" : L"Rabat";
        }
        if (!out.surcharge && out.adjustment >= out.linesTotal) return vp::kBadDiscount;
    }
    out.afterAdjustment = out.surcharge ? out.linesTotal + out.adjustment : out.linesTotal - out.adjustment;
    // Deposits are left out of the letter totals, which hold sales only.
    out.letterTotals = Spread(receipt.TotalsByLetter(), out.linesTotal, out.adjustment, out.surcharge);

    out.depositsTaken = receipt.DepositsTaken();
    out.depositsReturned = receipt.DepositsReturned();
    // Deposits given with the settlement are added to those already recorded on the receipt.
    for (const DepositLine& deposit : input.deposits) (deposit.returned ? out.depositsReturned : out.depositsTaken) += deposit.amount;
    const CDecimal charged = out.afterAdjustment + out.depositsTaken;
    if (out.depositsReturned > charged) return vp::kDepositMismatch;
    out.due = charged - out.depositsReturned;
    if (input.hasDsp && input.dsp != out.due) return vp::kDspMismatch;

    for (const Payment& payment : input.payments) out.forms += payment.amount;
    // Payment forms give no change: together they may cover the amount due, not more.
    if (out.forms > out.due) return vp::kPaymentMismatch;
    // With 50.00 due and 20.00 paid by other forms, cash is 30.00; a customer handing over 50.00
    // gets 20.00 change.
    out.cash = out.due - out.forms;
    if (input.hasPaid) {
        if (input.paid < out.cash) return vp::kPaymentMismatch;
        out.paidCash = input.paid;
        out.change = input.paid - out.cash;
    } else {
        out.paidCash = out.cash;
    }
    // Without a paid amount the change stays zero, so a declared change other than zero is
    // refused.
    if (input.hasChange && input.change != out.change) return vp::kChangeMismatch;
    return vp::kOk;
}
