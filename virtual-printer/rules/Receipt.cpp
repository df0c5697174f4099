/*
 * Keeps the deposit sums up to date as deposits arrive, while sale totals are added up from the
 * lines at each call.
 */
#include "rules/Receipt.h"

#include "values/ErrorCodes.h"

int CReceipt::AddDeposit(const DepositLine& deposit) {
    CDecimal& sum = deposit.returned ? m_depositsReturned : m_depositsTaken;
    if (deposit.storno) {
        // Refused before anything changes; an accepted storno is also listed, with its amount as
        // given, so readers must check its flag.
        if (deposit.amount > sum) return vp::kDepositMismatch;
        sum = sum - deposit.amount;
    } else {
        sum += deposit.amount;
    }
    m_deposits.push_back(deposit);
    return vp::kOk;
}

CDecimal CReceipt::LinesTotal() const {
    CDecimal total;
    for (const SaleLine& line : m_lines) total += line.value;
    return total;
}

std::array<CDecimal, kRateLetters> CReceipt::TotalsByLetter() const {
    std::array<CDecimal, kRateLetters> totals{};
    for (const SaleLine& line : m_lines) totals[static_cast<std::size_t>(line.letter)] += line.value;
    return totals;
}
