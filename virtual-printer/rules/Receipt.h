#pragma once
#include <array>
#include <vector>

#include "values/Decimal.h"
#include "values/PrinterState.h"
#include "values/ReceiptLines.h"

// The receipt that is open on the printer: its lines and deposits, checked as they come.
class CReceipt {
public:
    explicit CReceipt(int declaredLines) : m_declaredLines(declaredLines) {}

    int DeclaredLines() const { return m_declaredLines; }
    // Takes a line that was checked on its own: the receipt checks it against itself only.
    void AddLine(SaleLine line) { m_lines.push_back(std::move(line)); }
    bool Full() const { return m_declaredLines > 0 && static_cast<int>(m_lines.size()) >= m_declaredLines; }
    // A cancellation (storno) takes back only what this receipt recorded; 0 when it was added.
    int AddDeposit(const DepositLine& deposit);

    const std::vector<SaleLine>& Lines() const { return m_lines; }
    const std::vector<DepositLine>& Deposits() const { return m_deposits; }
    CDecimal LinesTotal() const;
    std::array<CDecimal, kRateLetters> TotalsByLetter() const;
    CDecimal DepositsTaken() const { return m_depositsTaken; }
    CDecimal DepositsReturned() const { return m_depositsReturned; }

private:
    int m_declaredLines = 0;   // 0 for an on-line receipt
    std::vector<SaleLine> m_lines;
    std::vector<DepositLine> m_deposits;
    CDecimal m_depositsTaken;
    CDecimal m_depositsReturned;
};
