#pragma once
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "app/DemoApp.h"
#include "support/DeviceFake.h"
#include "support/MessageBoxRecorder.h"

// A main window with recording doubles for the sale functions; dialogs are opened through
// the menu and driven with real messages.
class SaleFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens the dialog of a menu command and returns its window, active.
    HWND Open(UINT command);
    // The open dialog of a menu command, null while it is closed.
    HWND OpenDialog(UINT command) const;
    void Click(int id) const { ::SendMessageW(::GetDlgItem(m_dialog, id), BM_CLICK, 0, 0); }
    void SetText(int id, const std::wstring& text) const { ::SetWindowTextW(::GetDlgItem(m_dialog, id), text.c_str()); }
    std::wstring Text(int id) const;
    bool Checked(int id) const { return ::SendMessageW(::GetDlgItem(m_dialog, id), BM_GETCHECK, 0, 0) == BST_CHECKED; }
    bool Enabled(int id) const { return ::IsWindowEnabled(::GetDlgItem(m_dialog, id)) != FALSE; }
    bool Visible(int id) const { return ::IsWindowVisible(::GetDlgItem(m_dialog, id)) != FALSE; }
    // The library calls since the last reset.
    std::vector<DeviceCall> Calls() const;
    void ResetCalls() const { DeviceFake::Instance().Reset(); }

    CDemoApp m_app;
    MessageBoxRecorder m_boxes;
    HWND m_frame = nullptr;
    HWND m_dialog = nullptr;
};

// A value pair as "reserved:text".
std::string ValueArgument(const LB_VALUE& value);

// The last records the doubles saw, kept by address: the program promises they stay valid.
const LBTRSLN_PARAMS* LastLineRecord();
const LBDEP_PARAMS* LastDepositRecord();
