/*
 * Combines a switched group with counted rows, so that one check box governs both.
 */
#include "framework/SwitchedRows.h"

#include <utility>

namespace fw {

void CSwitchedRows::Attach(const CDialog& dialog, int checkBoxId, std::initializer_list<int> controlIds, int spinId,
                           int maxCount, CCountedRows::RowSwitch switchRow) {
    m_switch.Attach(dialog, checkBoxId, controlIds);
    m_rows.Attach(dialog, spinId, 1, maxCount, std::move(switchRow));
}

void CSwitchedRows::SetChecked(bool checked) const {
    m_switch.SetChecked(checked);
    Follow();
}

void CSwitchedRows::Follow() const {
    m_switch.Follow();
    // The box is read again through Count: when clear it gives 0, which leaves no row in use.
    m_rows.EnableRows(Count());
}

}  // namespace fw
