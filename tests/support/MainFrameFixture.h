#pragma once
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/DemoApp.h"
#include "support/DeviceFake.h"
#include "support/DialogControls.h"
#include "support/MessageBoxRecorder.h"
#include "support/DemoAppSeam.h"

// The main window on the current command set, with recording doubles for the start-up functions
// and ErrorMessage; a test installs the doubles it needs in Device(), opens any command dialog
// through its menu command and drives it with real messages.
class MainFrameFixture : public testing::Test, protected DialogControls {
protected:
    void SetUp() override;
    void TearDown() override;

    // The library's function table of the program, for the doubles of a test.
    DeviceFunctionTable& Device() { return DemoAppSeam::Device(app); }
    void Command(UINT command) const { ::SendMessageW(frame, WM_COMMAND, command, 0); }
    // Chooses a menu command and makes the dialog it opened the dialog under test, active;
    // returns it, or null when the command opened none.
    HWND Open(UINT command);
    // The open dialog of a menu command, null while it is closed.
    HWND OpenDialog(UINT command) const;

    // The library calls since the last reset.
    std::vector<DeviceCall> Calls() const { return DeviceFake::Instance().Calls(); }
    std::vector<std::string> Names() const { return DeviceFake::Instance().Names(); }
    // The reports through ErrorMessage, each as "title code".
    std::vector<std::string> ErrorReports() const { return DeviceFake::Instance().ErrorReports(); }
    void ResetCalls() const { DeviceFake::Instance().Reset(); }

    CDemoApp app;
    MessageBoxRecorder boxes;
    HWND frame = nullptr;
};
