#include "sale/TransactionLineRecord.h"

#include "device/Cp1250.h"
#include "device/ScanDecimal.h"
#include "sale/DiscountKind.h"

namespace {
// A line without a kind or a value has no discount, and sends the value "0".
std::uint8_t DiscountCode(const TransactionLine& line) {
    if (line.discountKind.empty() || line.discountValue.empty()) return device::kNoDiscount;
    return LineDiscountCode(kDiscountKinds.CodeOf(line.discountKind));
}
}  // namespace

// A line number that is no number sends the last one that was; the record keeps its low 8 bits.
LBTRSLN_PARAMS& CTransactionLineRecord::Build(const TransactionLine& line) {
    if (const auto lineNo = ScanDecimal(line.lineNo)) m_lineNo = *lineNo;
    const std::uint8_t discountKind = DiscountCode(line);
    const std::string ptu = ToCp1250(line.ptu);

    LBTRSLN_PARAMS& p = m_params;
    p.lineNo = static_cast<std::uint8_t>(m_lineNo & 0xFF);
    p.discountKind = discountKind;
    p.name = StoreCp1250(m_name, line.name);
    p.quantity = {0, StoreCp1250(m_quantity, line.quantity)};
    p.ptu = ptu.empty() ? '\0' : ptu.front();
    p.price = {0, StoreCp1250(m_price, line.price)};
    p.gross = {0, StoreCp1250(m_gross, line.gross)};
    const std::wstring& discountValue = discountKind == device::kNoDiscount ? std::wstring(L"0") : line.discountValue;
    p.discountValue = {0, StoreCp1250(m_discountValue, discountValue)};
    return p;
}
