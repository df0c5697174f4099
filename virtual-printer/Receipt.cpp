/*
 * Collects the sale lines and deposits of one receipt and gives their totals. An entry is checked
 * in full in a local object and stored only at the end, so a refused entry leaves the receipt as
 * it was. Line totals use the value after the line's own discount or surcharge, and deposits are
 * summed apart from them.
 */
#include "Receipt.h"

#include <cstring>

#include "ErrorCodes.h"
#include "PaperRoll.h"

namespace {

// Counted in bytes of the caller's text, before FromCaller converts it.
constexpr std::size_t kMaxNameLength = 40;
constexpr int kQuantityPlaces = 3;

}  // namespace

// Writes `out` only on success. Callers test the result as a condition, which relies on vp::kOk
// being zero.
int ReadAmount(const LB_VALUE& value, CDecimal& out, int places) {
    if (value.text == nullptr) return vp::kMissingArgument;
    const auto parsed = CDecimal::Parse(value.text, places);
    if (!parsed) return vp::kNotAnAmount;
    out = *parsed;
    return vp::kOk;
}

int CReceipt::AddLine(const LBTRSLN_PARAMS& params, const PrinterState& state) {
    // A declared count of zero sets no limit.
    if (m_declaredLines > 0 && static_cast<int>(m_lines.size()) >= m_declaredLines) return vp::kTooManyLines;
    if (params.name == nullptr) return vp::kMissingArgument;
    const std::size_t nameLength = std::strlen(params.name);
    if (nameLength == 0) return vp::kBadArgument;
    if (nameLength > kMaxNameLength) return vp::kTextTooLong;

    SaleLine line;
    line.name = FromCaller(params.name);
    if (const int code = ReadAmount(params.quantity, line.quantity, kQuantityPlaces)) return code;
    if (const int code = ReadAmount(params.price, line.price)) return code;
    if (const int code = ReadAmount(params.gross, line.gross)) return code;
    if (line.quantity.IsZero() || line.price.IsZero()) return vp::kBadArgument;

    // The letter becomes an index from 0: 'C' gives 2, which is refused when only two rates are
    // set, as the highest index is then 1.
    if (params.ptu < 'A' || params.ptu > 'G') return vp::kRateNotInUse;
    line.letter = params.ptu - 'A';
    if (line.letter >= state.rateCount) return vp::kRateNotInUse;

    // The caller's gross must match exactly: 1.234 times 10.00 is 12.34, so 12.35 is refused.
    const auto product = line.quantity.Times(line.price, 2);
    if (!product) return vp::kNotAnAmount;
    if (*product != line.gross) return vp::kGrossMismatch;

    line.value = line.gross;
    // Kinds 2 and 4 are percentages, 3 and 4 are surcharges, and 1 is a discount by amount.
    // CSettlement numbers its kinds differently.
    if (params.discountKind != 0) {
        if (params.discountKind > 4) return vp::kBadDiscount;
        CDecimal entered;
        if (const int code = ReadAmount(params.discountValue, entered)) return code;
        if (entered.IsZero()) return vp::kBadDiscount;
        const bool percent = params.discountKind == 2 || params.discountKind == 4;
        line.surcharge = params.discountKind >= 3;
        if (percent) {
            if (entered >= CDecimal::FromUnits(100)) return vp::kBadDiscount;
            // Ten percent of 25.50 gives 2.55, so a discounted line ends at 22.95 while its gross
            // stays 25.50.
            const auto share = line.gross.PercentOf(entered, 2);
            if (!share) return vp::kBadDiscount;
            line.adjustment = *share;
            line.adjustmentLabel = Widen((line.surcharge ? "Dopłata " : "Rabat ") + entered.FormatShort() + "%");
        } else {
            line.adjustment = entered;
            line.adjustmentLabel = line.surcharge ? L"Dopłata" : L"Rabat";
        }
        if (line.surcharge) {
            line.value = line.gross + line.adjustment;
        } else {
            // A discount may not swallow the line: a fiscal line stays above zero.
            if (line.adjustment >= line.gross) return vp::kBadDiscount;
            line.value = line.gross - line.adjustment;
        }
    }
    m_lines.push_back(std::move(line));
    return vp::kOk;
}

int CReceipt::AddDeposit(const LBDEP_PARAMS& params, bool returned, bool storno) {
    DepositLine deposit;
    deposit.returned = returned;
    deposit.storno = storno;
    if (const int code = ReadAmount(params.amount, deposit.amount)) return code;
    if (deposit.amount.IsZero()) return vp::kBadArgument;
    deposit.number = FromCaller(params.number);
    // The quantity is optional and parsed only to check it; the receipt keeps the text as entered.
    if (params.quantity.text != nullptr) {
        CDecimal quantity;
        if (const int code = ReadAmount(params.quantity, quantity, kQuantityPlaces)) return code;
        deposit.quantity = FromCaller(params.quantity.text);
    }
    // A cancellation works on the sum of its own direction: with 5.00 taken, cancelling 3.00
    // leaves 2.00, and cancelling 3.00 again is refused.
    CDecimal& sum = returned ? m_depositsReturned : m_depositsTaken;
    if (storno) {
        // A cancellation takes back only what this receipt recorded.
        if (deposit.amount > sum) return vp::kDepositMismatch;
        sum = sum - deposit.amount;
    } else {
        sum += deposit.amount;
    }
    // Cancellations join the list with a positive amount and the storno flag, so the net figures
    // are in the two sums.
    m_deposits.push_back(std::move(deposit));
    return vp::kOk;
}

CDecimal CReceipt::LinesTotal() const {
    CDecimal total;
    for (const SaleLine& line : m_lines) total += line.value;
    return total;
}

std::array<CDecimal, kRateLetters> CReceipt::TotalsByLetter() const {
    std::array<CDecimal, kRateLetters> totals{};
    // The index stays within 0 to 6 because AddLine refuses other letters.
    for (const SaleLine& line : m_lines) totals[static_cast<std::size_t>(line.letter)] += line.value;
    return totals;
}
