/*
 * Builds the parameter record of O_LBTRXEND from the typed texts. Each text is converted into a
 * string member and the record points to that copy, so the source may be destroyed after Build.
 * The Store overloads handle the optional parts and return the flag that tells whether a part is
 * present.
 */
#include "sale/OlderTransactionEndRecord.h"

#include <algorithm>

#include "device/Cp1250.h"
#include "sale/DiscountKind.h"

// Returns the part's flag.
std::uint8_t COlderTransactionEndRecord::Store(NamedPaymentTexts& texts, const std::optional<NamedPayment>& payment,
                                               const char*& name, LB_VALUE& amount) {
    // Neither the text copy nor the record's pointer is touched, so a pointer from an earlier
    // build still refers to an unchanged string.
    if (!payment) return 0;
    name = StoreCp1250(texts.name, payment->name);
    amount.text = StoreCp1250(texts.amount, payment->amount);
    return 1;
}

std::uint8_t COlderTransactionEndRecord::Store(std::string& text, const std::optional<std::wstring>& value,
                                               LB_VALUE& field) {
    if (!value) return 0;
    field.text = StoreCp1250(text, *value);
    return 1;
}

O_LBTRXEND_PARAMS& COlderTransactionEndRecord::Build(const OlderTransactionEnd& end) {
    O_LBTRXEND_PARAMS& p = m_params;
    for (LB_VALUE* value : {&p.total, &p.discountValue, &p.paid, &p.cardAmount, &p.chequeAmount, &p.voucherAmount,
                            &p.depositTakenAmount, &p.depositReturnedAmount, &p.change}) {
        value->reserved = 0;
    }
    p.code = StoreCp1250(m_code, end.code);
    // Surplus lines are dropped without notice; the limit also keeps the index inside m_lines and
    // m_linePointers.
    const std::size_t lineCount = std::min(end.lines.size(), kLineCount);
    if (lineCount > 0) {
        for (std::size_t line = 0; line < lineCount; ++line)
            m_linePointers[line] = StoreCp1250(m_lines[line], end.lines[line]);
        p.lines = m_linePointers;
    }
    p.lineCount = static_cast<std::uint8_t>(lineCount);
    p.hasCard = Store(m_card, end.card, p.cardName, p.cardAmount);
    p.hasCheque = Store(m_cheque, end.cheque, p.chequeName, p.chequeAmount);
    p.hasVoucher = Store(m_voucher, end.voucher, p.voucherName, p.voucherAmount);
    p.total.text = StoreCp1250(m_total, end.total);
    if (end.discount) {
        // This form carries rates only, so the two amount kinds do not occur: isDiscount false
        // with "5.5" gives the SurchargeRate code and the text 5.5.
        const DiscountKind kind = end.discount->isDiscount ? DiscountKind::DiscountRate : DiscountKind::SurchargeRate;
        p.discountKind = EndDiscountCode(kind);
        p.discountValue.text = StoreCp1250(m_discountRate, end.discount->rate);
    } else {
        p.discountKind = device::kNoDiscount;
    }
    p.hasPaid = Store(m_paid, end.paid, p.paid);
    p.hasDepositTaken = Store(m_depositTaken, end.depositTaken, p.depositTakenAmount);
    p.hasDepositReturned = Store(m_depositReturned, end.depositReturned, p.depositReturnedAmount);
    p.hasChange = Store(m_change, end.change, p.change);
    p.fixed1 = 0;
    p.fixed2 = 1;
    return p;
}
