#pragma once
#include <windows.h>

#include <initializer_list>
#include <vector>

#include "framework/Button.h"

// An optional part of the older transaction end form: its check box and the controls that are
// usable only while the box is checked. The box also decides whether the part is sent.
class COlderTransactionEndPart {
public:
    void Attach(HWND dialog, int checkBoxId, std::initializer_list<int> controlIds);

    bool IsOn() const { return m_chkOn.IsChecked(); }
    void SetOn(bool on) const { m_chkOn.SetChecked(on); }
    // Enables the controls while the box is checked and disables them while it is not; their texts stay.
    void FollowCheckBox() const;

private:
    fw::CButton m_chkOn;
    std::vector<fw::CControl> m_controls;
};
