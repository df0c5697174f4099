#pragma once
#include "framework/Control.h"

namespace fw {

// A push button, check box or radio button.
class CButton : public CControl {
public:
    using CControl::CControl;
    bool IsChecked() const { return Send(BM_GETCHECK) == BST_CHECKED; }
    void SetChecked(bool checked) const { Send(BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED); }
};

}  // namespace fw
