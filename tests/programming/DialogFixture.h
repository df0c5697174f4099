#pragma once
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "app/DemoApp.h"
#include "support/DialogControls.h"
#include "support/MessageBoxRecorder.h"

// The main window with recording doubles for the library; a dialog is opened through its menu command.
class DialogFixture : public testing::Test, protected DialogControls {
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
    // The ErrorMessage calls as "title code".
    std::vector<std::string> ErrorMessages() const;

    CDemoApp app;
    MessageBoxRecorder boxes;
    HWND frame = nullptr;
};
