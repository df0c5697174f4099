#pragma once
#include <windows.h>

#include <string>

namespace fw {

// Moves values between a dialog's controls and its members, in the direction it was made for.
class CDataExchange {
public:
    CDataExchange(HWND dialog, bool saveAndValidate) noexcept : m_dialog(dialog), m_saving(saveAndValidate) {}
    bool Saving() const noexcept { return m_saving; }

    // A check box as 0 (clear) or 1 (checked).
    void Check(int id, int& value) const;
    void Text(int id, std::wstring& value) const;
    // The radio group that starts at firstId: the index of the checked button, -1 when none is.
    void Radio(int firstId, int& index) const;

private:
    HWND m_dialog;
    bool m_saving;
};

}  // namespace fw
