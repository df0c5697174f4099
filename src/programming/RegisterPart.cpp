/*
 * Ties the register number and cashier fields to one switch, fills them with sample texts, and
 * reads them back as a single optional value.
 */
#include "programming/RegisterPart.h"

void CRegisterPart::Attach(const fw::CDialog& dialog, const Ids& ids) {
    m_switch.Attach(dialog, ids.check, {ids.group, ids.cashier, ids.registerNo, ids.cashierLabel, ids.registerNoLabel});
    m_edRegisterNo.Attach(dialog.Item(ids.registerNo));
    m_edCashier.Attach(dialog.Item(ids.cashier));
}

void CRegisterPart::SetDefaults() const {
    m_edRegisterNo.SetText(L"kas1");
    m_edCashier.SetText(L"kasjer2");
    m_switch.SetChecked(true);
}

std::optional<RegisterAndCashier> CRegisterPart::Read() const {
    // Texts left in the fields are ignored, not cleared.
    if (!m_switch.IsOn()) return std::nullopt;
    return RegisterAndCashier{m_edRegisterNo.Text(), m_edCashier.Text()};
}
