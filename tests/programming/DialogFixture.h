#pragma once
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "app/DemoApp.h"
#include "support/MessageBoxRecorder.h"

// The main window with recording doubles for the library; a dialog is opened through its menu command.
class DialogFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens the dialog of a menu command through the main window and activates it.
    template <class T>
    void Open(UINT command, T* CDemoApp::*pointer) {
        ::SendMessageW(frame, WM_COMMAND, command, 0);
        ASSERT_NE(app.*pointer, nullptr);
        dialog = (app.*pointer)->Hwnd();
        ::SetActiveWindow(dialog);
    }
    HWND Item(int id) const { return ::GetDlgItem(dialog, id); }
    void Click(int id) const { ::SendMessageW(Item(id), BM_CLICK, 0, 0); }
    void SetText(int id, const std::wstring& text) const { ::SetWindowTextW(Item(id), text.c_str()); }
    std::wstring Text(int id) const;
    bool Checked(int id) const { return ::SendMessageW(Item(id), BM_GETCHECK, 0, 0) == BST_CHECKED; }
    bool Enabled(int id) const { return ::IsWindowEnabled(Item(id)) != FALSE; }
    // The ErrorMessage calls as "title code".
    std::vector<std::string> ErrorMessages() const;

    CDemoApp app;
    MessageBoxRecorder boxes;
    HWND frame = nullptr;
    HWND dialog = nullptr;
};
