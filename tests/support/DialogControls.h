#pragma once
#include <windows.h>

#include <string>

// Drives and reads the controls of the dialog a test has open, with the messages a user's
// clicks and typing produce.
class DialogControls {
protected:
    HWND Item(int id) const { return ::GetDlgItem(dialog, id); }
    void Click(int id) const { ::SendMessageW(Item(id), BM_CLICK, 0, 0); }
    void SetText(int id, const std::wstring& text) const { ::SetWindowTextW(Item(id), text.c_str()); }
    std::wstring Text(int id) const;
    bool Checked(int id) const { return ::SendMessageW(Item(id), BM_GETCHECK, 0, 0) == BST_CHECKED; }
    bool Enabled(int id) const { return ::IsWindowEnabled(Item(id)) != FALSE; }
    bool Visible(int id) const { return ::IsWindowVisible(Item(id)) != FALSE; }

    HWND dialog = nullptr;   // the dialog under test
};
