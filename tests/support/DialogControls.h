#pragma once
#include <windows.h>

#include <string>
#include <vector>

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
    // A list view's rows and the texts of a row's first `columns` columns.
    int ListRowCount(int list) const;
    std::vector<std::wstring> ListRowTexts(int list, int row, int columns) const;

    HWND dialog = nullptr;   // the dialog under test
};
