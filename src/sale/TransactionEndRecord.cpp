/*
 * Builds the parameter record of a transaction end whose payments and deposits are lists of any
 * length up to a limit. The record wants columns, not rows, so each list is split into one array
 * per field. Build works in two stages: it first converts the texts into members, then fills the
 * record with pointers to them. Those pointers hold until the next Build, which reuses the same
 * strings and vectors.
 */
#include "sale/TransactionEndRecord.h"

#include <algorithm>

#include "device/Cp1250.h"
#include "sale/DiscountKind.h"
#include "sale/PaymentKind.h"

namespace {
// Picks one member out of each row through a pointer to member. Rows beyond maxRows are dropped
// without notice: three rows with a limit of 2 give a column of the first two.
template <class Row>
std::vector<std::wstring> Column(const std::vector<Row>& rows, std::wstring Row::*field,
                                 std::size_t maxRows = CTransactionEndRecord::kMaxRows) {
    std::vector<std::wstring> column;
    const std::size_t count = std::min(rows.size(), maxRows);
    for (std::size_t row = 0; row < count; ++row) column.push_back(rows[row].*field);
    return column;
}

// Only points into the text, so the string must be a lasting one and must not change while the
// record is in use.
LB_VALUE Value(const std::string& text) { return LB_VALUE{0, text.c_str()}; }
}  // namespace

// All texts are in place before the first pointer is taken: moving a short string moves its
// characters too.
void CTransactionEndRecord::TextColumn::Fill(const std::vector<std::wstring>& column) {
    texts.clear();
    pointers.clear();
    values.clear();
    for (const std::wstring& text : column) texts.push_back(ToCp1250(text));
    for (const std::string& text : texts) {
        // Both forms are kept for each text, because the record takes names and numbers as plain
        // pointers but quantities and amounts as LB_VALUE.
        pointers.push_back(text.c_str());
        values.push_back(Value(text));
    }
}

std::uint8_t CTransactionEndRecord::DepositColumns::Fill(const std::vector<DepositEntry>& rows) {
    numbers.Fill(Column(rows, &DepositEntry::number));
    quantities.Fill(Column(rows, &DepositEntry::quantity));
    amounts.Fill(Column(rows, &DepositEntry::amount));
    // Any of the three columns would give the same count, as they come from the same rows under
    // the same limit.
    return static_cast<std::uint8_t>(numbers.texts.size());
}

std::uint8_t CTransactionEndRecord::FillPayments(const std::vector<PaymentForm>& rows) {
    m_paymentNames.Fill(Column(rows, &PaymentForm::name, kMaxPayments));
    m_paymentAmounts.Fill(Column(rows, &PaymentForm::amount, kMaxPayments));
    m_paymentKinds.clear();
    for (const std::wstring& kind : Column(rows, &PaymentForm::kind, kMaxPayments))
        m_paymentKinds.push_back(kPaymentKinds.CodeOf(kind));
    // A kind text outside the catalogue became kPaymentOther above, so no row is skipped and
    // kinds, names and amounts stay equally long.
    return static_cast<std::uint8_t>(m_paymentKinds.size());
}

// A value that is switched off keeps the text of the last build that sent it; the library
// does not read it then. The same holds for the extra lines beyond the count.
LBTRXEND1_PARAMS& CTransactionEndRecord::Build(const TransactionEnd& end) {
    m_registerNo = ToCp1250(end.registerNo);
    m_cashier = ToCp1250(end.cashier);
    if (end.systemNumber) m_systemNumber = ToCp1250(*end.systemNumber);
    const std::size_t lineCount = std::min(end.lines.size(), kLineCount);
    for (std::size_t line = 0; line < lineCount; ++line) m_lines[line] = ToCp1250(end.lines[line]);
    // Covers all kLineCount entries, so those beyond the count point to an empty or earlier text
    // and not to null.
    for (std::size_t line = 0; line < kLineCount; ++line) m_linePointers[line] = m_lines[line].c_str();
    m_total = ToCp1250(end.total);
    m_dsp = ToCp1250(end.dsp);
    if (end.discount) m_discountValue = ToCp1250(end.discount->value);
    if (end.paid) m_paid = ToCp1250(*end.paid);
    if (end.change) m_change = ToCp1250(*end.change);

    LBTRXEND1_PARAMS& p = m_params;
    // Clears every field of the last build; the texts live in other members and are not affected.
    p = LBTRXEND1_PARAMS{};
    p.lineCount = static_cast<std::uint8_t>(lineCount);
    p.fixed1 = 0;
    p.fixed2 = 1;
    p.fixed3 = 0;
    // The kind text takes two steps: "Rab. %" becomes DiscountRate and then its end code, while an
    // unknown text becomes SurchargeAmount.
    p.discountKind = end.discount ? EndDiscountCode(kDiscountKinds.CodeOf(end.discount->kind)) : device::kNoDiscount;
    p.depositTakenCount = m_taken.Fill(end.depositsTaken);
    p.depositReturnedCount = m_returned.Fill(end.depositsReturned);
    p.hasSystemNumber = end.systemNumber ? 1 : 0;
    p.paymentCount = FillPayments(end.payments);
    p.hasChange = end.change ? 1 : 0;
    p.hasPaid = end.paid ? 1 : 0;
    // The array addresses are taken only after the fills above, since filling a vector can move
    // its elements. For an empty list the count is 0 and the address may be null.
    p.paymentKinds = m_paymentKinds.data();
    p.registerNo = m_registerNo.c_str();
    p.cashier = m_cashier.c_str();
    p.systemNumber = m_systemNumber.c_str();
    p.lines = m_linePointers;
    p.paymentNames = m_paymentNames.pointers.data();
    p.depositTakenNumbers = m_taken.numbers.pointers.data();
    p.depositTakenQuantities = m_taken.quantities.values.data();
    p.depositReturnedNumbers = m_returned.numbers.pointers.data();
    p.depositReturnedQuantities = m_returned.quantities.values.data();
    p.total = Value(m_total);
    p.dsp = Value(m_dsp);
    p.discountValue = Value(m_discountValue);
    p.paid = Value(m_paid);
    p.paymentAmounts = m_paymentAmounts.values.data();
    p.change = Value(m_change);
    p.depositTakenAmounts = m_taken.amounts.values.data();
    p.depositReturnedAmounts = m_returned.amounts.values.data();
    return p;
}
