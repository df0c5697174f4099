/*
 * Ties the enabled state of a set of controls to one check box.
 */
#include "framework/SwitchedGroup.h"

namespace fw {

void CSwitchedGroup::Attach(const CDialog& dialog, int checkBoxId, std::initializer_list<int> controlIds,
                            Enables enables) {
    m_chkSwitch.Attach(dialog.Item(checkBoxId));
    // Attaching again replaces the earlier controls instead of adding to them. Nothing is enabled
    // or disabled until Follow or SetChecked runs.
    m_controls.clear();
    for (const int id : controlIds) m_controls.emplace_back(dialog.Item(id));
    m_enables = enables;
}

void CSwitchedGroup::SetChecked(bool checked) const {
    m_chkSwitch.SetChecked(checked);
    Follow();
}

void CSwitchedGroup::Follow() const {
    const bool on = IsOn();
    for (const CControl& control : m_controls) control.Enable(on);
}

}  // namespace fw
