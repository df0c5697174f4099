#pragma once
#include <windows.h>
#include <commctrl.h>

#include <optional>

#include "framework/Control.h"

namespace fw {

// An up-down (spin) control.
class CUpDown : public CControl {
public:
    using CControl::CControl;
    void SetRange(int lower, int upper) const { Send(UDM_SETRANGE32, static_cast<WPARAM>(lower), upper); }
    void SetPos(int pos) const { Send(UDM_SETPOS32, 0, pos); }
    // A buddy that holds no number shows only in the flag, not in the value.
    std::optional<int> Pos() const {
        BOOL failed = FALSE;
        const auto pos = static_cast<int>(Send(UDM_GETPOS32, 0, reinterpret_cast<LPARAM>(&failed)));
        return failed ? std::nullopt : std::optional<int>(pos);
    }
    // For a spin whose buddy is a label: the spin itself takes the arrow keys, which the dialog
    // manager would otherwise use to move the focus.
    void TakeArrowKeys() const;
};

}  // namespace fw
