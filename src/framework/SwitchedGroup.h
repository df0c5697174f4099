#pragma once
#include <windows.h>

#include <initializer_list>
#include <vector>

#include "framework/Button.h"
#include "framework/Dialog.h"

namespace fw {

// A check box and the controls that are usable only while it is checked (or, for a box that
// switches a part off, only while it is clear). Disabled controls keep their texts.
class CSwitchedGroup {
public:
    enum class Enables { WhenChecked, WhenClear };

    void Attach(const CDialog& dialog, int checkBoxId, std::initializer_list<int> controlIds,
                Enables enables = Enables::WhenChecked);

    bool IsChecked() const { return m_chkSwitch.IsChecked(); }
    // Whether the controls are in use, as the box says.
    bool IsOn() const { return IsChecked() == (m_enables == Enables::WhenChecked); }
    // Checks or clears the box and follows it.
    void SetChecked(bool checked) const;
    // Enables or disables the controls as the box says.
    void Follow() const;

private:
    CButton m_chkSwitch;
    std::vector<CControl> m_controls;
    Enables m_enables = Enables::WhenChecked;
};

}  // namespace fw
