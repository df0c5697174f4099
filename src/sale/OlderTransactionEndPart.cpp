/*
 * Ties a check box to the controls that follow its state.
 */
#include "sale/OlderTransactionEndPart.h"

void COlderTransactionEndPart::Attach(HWND dialog, int checkBoxId, std::initializer_list<int> controlIds) {
    m_chkOn.Attach(::GetDlgItem(dialog, checkBoxId));
    // A repeated Attach replaces the earlier controls instead of adding to them.
    m_controls.clear();
    for (const int id : controlIds) m_controls.emplace_back(::GetDlgItem(dialog, id));
}

void COlderTransactionEndPart::FollowCheckBox() const {
    const bool on = IsOn();
    for (const fw::CControl& control : m_controls) control.Enable(on);
}
