/*
 * Copies values between a dialog's controls and the caller's variables, with m_saving choosing the
 * direction: true reads the controls, false writes them. Each call looks its control up again by
 * id, so no handle is kept between calls.
 */
#include "framework/DataExchange.h"

#include "framework/Control.h"

namespace fw {
namespace {

bool IsRadioButton(HWND control) {
    return (::SendMessageW(control, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) != 0;
}

}  // namespace

void CDataExchange::Check(int id, int& value) const {
    const HWND control = ::GetDlgItem(m_dialog, id);
    if (m_saving)
        value = ::SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0;
    else
        ::SendMessageW(control, BM_SETCHECK, value ? BST_CHECKED : BST_UNCHECKED, 0);
}

void CDataExchange::Text(int id, std::wstring& value) const {
    const CControl control(::GetDlgItem(m_dialog, id));
    if (m_saving)
        value = control.Text();
    else
        control.SetText(value);
}

void CDataExchange::Radio(int firstId, int& index) const {
    // Stays -1 when no button in the group is checked. When loading, an index of -1 matches no
    // position, so every button is cleared.
    if (m_saving) index = -1;
    int position = 0;
    // The group runs from its first button to the next control that starts a group.
    for (HWND button = ::GetDlgItem(m_dialog, firstId); button && IsRadioButton(button);
         button = ::GetWindow(button, GW_HWNDNEXT), ++position) {
        // The first button may carry WS_GROUP itself, hence the position test; a later one with it
        // belongs to the next group. With three buttons and the last checked, index becomes 2.
        if (position > 0 && (::GetWindowLongW(button, GWL_STYLE) & WS_GROUP)) break;
        if (m_saving) {
            if (::SendMessageW(button, BM_GETCHECK, 0, 0) == BST_CHECKED) index = position;
        } else {
            ::SendMessageW(button, BM_SETCHECK, position == index ? BST_CHECKED : BST_UNCHECKED, 0);
        }
    }
}

}  // namespace fw
