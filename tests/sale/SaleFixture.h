#pragma once
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "app/DemoApp.h"
#include "support/DeviceFake.h"
#include "support/DialogControls.h"
#include "support/MessageBoxRecorder.h"

// A main window with recording doubles for the sale functions; dialogs are opened through
// the menu and driven with real messages.
class SaleFixture : public testing::Test, protected DialogControls {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens the dialog of a menu command and returns its window, active.
    HWND Open(UINT command);
    // The open dialog of a menu command, null while it is closed.
    HWND OpenDialog(UINT command) const;
    // The library calls since the last reset.
    std::vector<DeviceCall> Calls() const;
    void ResetCalls() const { DeviceFake::Instance().Reset(); }

    CDemoApp m_app;
    MessageBoxRecorder m_boxes;
    HWND m_frame = nullptr;
};

// A value pair as "reserved:text".
std::string ValueArgument(const LB_VALUE& value);

// The last records the doubles saw, kept by address: the program promises they stay valid.
const LBTRSLN_PARAMS* LastLineRecord();
const LBDEP_PARAMS* LastDepositRecord();
