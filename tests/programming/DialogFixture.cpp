/*
 * Empties the recorder, creates the main window and then puts the recording functions into the
 * application's device table, in that order, before each test; closes the window afterwards.
 */
#include "programming/DialogFixture.h"

#include "app/MainFrame.h"
#include "support/DeviceFake.h"
#include "support/MessagePump.h"

void DialogFixture::SetUp() {
    DeviceFake::Instance().Reset();
    ASSERT_TRUE(app.CreateMainFrame());
    DeviceFake::Instance().InstallStartupFunctions(app.m_deviceFunctions);
    app.m_bNewCommandSet = 1;
    frame = app.MainWindow()->Hwnd();
}

void DialogFixture::TearDown() {
    CloseMainWindow(frame);
}

std::vector<std::string> DialogFixture::ErrorMessages() const { return DeviceFake::Instance().ErrorReports(); }
