/*
 * Works out a receipt's money in one pass, each step using the result before it: lines total,
 * discount or surcharge, split by letter, deposits, amount due, payment forms, cash and change.
 * Figures that the request declares are compared with the computed ones, and the first mismatch
 * ends the pass with a refusal. `out` is then only partly filled, so it counts only when no
 * refusal comes back.
 */
#include "rules/Settlement.h"

#include "values/ErrorCodes.h"
#include "rules/LetterSplit.h"
#include "values/Widen.h"
#include "device/DiscountCodes.h"

namespace {

std::wstring Amount(CDecimal value) { return Widen(value.Format(2)); }

}  // namespace

Refusal CSettlement::Compute(const CReceipt& receipt, const SettlementInput& input, Settlement& out) {
    out = Settlement{};
    out.linesTotal = receipt.LinesTotal();
    if (input.total != out.linesTotal) {
        return {vp::kTotalMismatch, L"pozycje " + Amount(out.linesTotal) + L", podano " + Amount(input.total)};
    }

    if (input.adjustmentKind != device::kNoDiscount) {
        const std::optional<device::Discount> kind = device::DiscountOf(device::kEndDiscounts, input.adjustmentKind);
        // An unknown discount code and a zero value are refused alike, for surcharges too.
        if (!kind || input.adjustmentValue.IsZero()) return {vp::kBadDiscount, L"Rabat 0"};
        const bool percent = kind->rate;
        out.surcharge = kind->surcharge;
        if (percent) {
            // The limit holds for surcharges as well as for discounts.
            if (input.adjustmentValue >= CDecimal::FromUnits(100)) {
                return {vp::kBadDiscount, L"Procent rabatu " + Widen(input.adjustmentValue.FormatShort()) + L", oczekiwano poniżej 100"};
            }
            const auto share = out.linesTotal.PercentOf(input.adjustmentValue, 2);
            if (!share) return vp::kBadDiscount;
            out.adjustment = *share;
            out.adjustmentLabel = Widen((out.surcharge ? "Dopłata " : "Rabat ") + input.adjustmentValue.FormatShort() + "%");
        } else {
            out.adjustment = input.adjustmentValue;
            out.adjustmentLabel = out.surcharge ? L"Dopłata" : L"Rabat";
        }
        // A surcharge is a sale: without sale lines there is no rate letter to count it on.
        if (out.surcharge && out.linesTotal.IsZero()) return {vp::kBadDiscount, L"Dopłata bez pozycji sprzedaży"};
        // A discount has to leave something to pay for the lines, so one equal to their total is
        // refused; on a receipt without sale lines this refuses any discount.
        if (!out.surcharge && out.adjustment >= out.linesTotal) {
            return {vp::kBadDiscount, L"Rabat " + Amount(out.adjustment) + L", oczekiwano mniej niż suma pozycji " + Amount(out.linesTotal)};
        }
    }
    out.afterAdjustment = out.surcharge ? out.linesTotal + out.adjustment : out.linesTotal - out.adjustment;
    // Called without an adjustment too: the split then hands the letter totals back as they are,
    // which is how `letterTotals` gets filled.
    if (Refusal refusal = CLetterSplit::Apply(receipt.TotalsByLetter(), out.adjustment, out.surcharge, out.letterTotals)) {
        return refusal;
    }

    out.depositsTaken = receipt.DepositsTaken();
    out.depositsReturned = receipt.DepositsReturned();
    // Deposits that come with the closing request are added to those recorded while the receipt
    // was open.
    for (const DepositLine& deposit : input.deposits) (deposit.returned ? out.depositsReturned : out.depositsTaken) += deposit.amount;
    const CDecimal charged = out.afterAdjustment + out.depositsTaken;
    // Checked before the subtraction, so that the amount due cannot fall below zero.
    if (out.depositsReturned > charged) {
        return {vp::kDepositMismatch, L"kaucje zwrócone " + Amount(out.depositsReturned) + L", oczekiwano najwyżej " + Amount(charged)};
    }
    out.due = charged - out.depositsReturned;
    if (input.hasDsp && input.dsp != out.due) {
        return {vp::kDspMismatch, L"należność " + Amount(out.due) + L", podano " + Amount(input.dsp)};
    }

    for (const Payment& payment : input.payments) out.forms += payment.amount;
    // Payment forms give no change: together they may cover the amount due, not more.
    if (out.forms > out.due) {
        return {vp::kPaymentMismatch, L"formy płatności " + Amount(out.forms) + L", oczekiwano najwyżej należność " + Amount(out.due)};
    }
    // Lines of 100.00 less 10% give 90.00; with 2.00 of deposits taken and 0.50 returned, 91.50 is
    // due. Forms of 50.00 leave 41.50 in cash, and 50.00 handed over gives 8.50 change.
    out.cash = out.due - out.forms;
    if (input.hasPaid) {
        if (input.paid < out.cash) {
            return {vp::kPaymentMismatch, L"gotówka " + Amount(input.paid) + L", oczekiwano co najmniej " + Amount(out.cash)};
        }
        out.paidCash = input.paid;
        out.change = input.paid - out.cash;
    } else {
        // With no cash stated, the exact amount is assumed and the change stays zero; a declared
        // change is still compared with that zero below.
        out.paidCash = out.cash;
    }
    if (input.hasChange && input.change != out.change) {
        return {vp::kChangeMismatch, L"reszta " + Amount(out.change) + L", podano " + Amount(input.change)};
    }
    return {};
}
