#pragma once
#include <optional>

#include "framework/Control.h"

namespace fw {

// A combo box; its window text is the edit field, which may differ from any list entry.
class CComboBox : public CControl {
public:
    using CControl::CControl;
    // No selection: CB_GETCURSEL returns CB_ERR (-1); typing into the edit field clears the selection.
    int CurSel() const { return static_cast<int>(Send(CB_GETCURSEL)); }
    // Sends no CBN_SELCHANGE: whoever fills the box runs its update itself.
    void SetCurSel(int index) const { Send(CB_SETCURSEL, static_cast<WPARAM>(index)); }
    int Count() const { return static_cast<int>(Send(CB_GETCOUNT)); }
    int AddString(const std::wstring& text) const {
        return static_cast<int>(Send(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str())));
    }
    std::wstring ItemText(int index) const;
};

}  // namespace fw
