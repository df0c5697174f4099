/*
 * Builds the program's main window for each test and maps menu commands to the dialogs they open.
 * Open sends the command, asks OpenDialog for the window in the matching slot, and keeps it as the
 * dialog that the inherited control helpers work on. The recorder is shared by the whole process,
 * so SetUp empties it first.
 */
#include "support/MainFrameFixture.h"

#include "app/MainFrame.h"
#include "programming/CLBSETHDRdialog.h"
#include "programming/CLBSETPTUdialog.h"
#include "resources/resource.h"
#include "sale/CLBDEPdialog.h"
#include "sale/CLBTRSHDRdialog.h"
#include "sale/CLBTRSLNdialog.h"
#include "sale/CLBTRXEND1dialog.h"
#include "sale/CLBTRXENDdialog.h"
#include "snooper/CSnooperDialog.h"
#include "status/CLBFSTRQdialog.h"
#include "status/CLBFSTRQrepDialog.h"
#include "support/MessagePump.h"
#include "support/DemoAppSeam.h"

namespace {

template <class T>
HWND WindowOf(const T* open) {
    return open ? open->Hwnd() : nullptr;
}

}  // namespace

void MainFrameFixture::SetUp() {
    DeviceFake::Instance().Reset();
    // On failure this leaves SetUp with frame still null, which the window check in
    // CloseMainWindow tolerates.
    ASSERT_TRUE(app.CreateMainFrame());
    // Comes after the window's creation, so that the doubles replace whatever the table holds by
    // then.
    DeviceFake::Instance().InstallStartupFunctions(DemoAppSeam::Device(app));
    DemoAppSeam::SetNewCommandSet(app, true);
    frame = app.MainWindow()->Hwnd();
}

void MainFrameFixture::TearDown() { CloseMainWindow(frame); }

HWND MainFrameFixture::Open(UINT command) {
    Command(command);
    // The command was sent, not posted, so its handler has returned by now and the slot can be
    // read.
    dialog = OpenDialog(command);
    if (dialog) ::SetActiveWindow(dialog);
    return dialog;
}

HWND MainFrameFixture::OpenDialog(UINT command) const {
    switch (command) {
    case IDM_HEADER: return WindowOf(app.DialogSlot<CLBSETHDRdialog>());
    case IDM_VAT_RATES: return WindowOf(app.DialogSlot<CLBSETPTUdialog>());
    case IDM_TRANSACTION_START: return WindowOf(app.DialogSlot<CLBTRSHDRdialog>());
    case IDM_TRANSACTION_LINE: return WindowOf(app.DialogSlot<CLBTRSLNdialog>());
    case IDM_DEPOSITS: return WindowOf(app.DialogSlot<CLBDEPdialog>());
    case IDM_TRANSACTION_END:
        // One command, two dialogs: the command set in force decides which slot is looked at.
        return app.Session().NewCommandSet() ? WindowOf(app.DialogSlot<CLBTRXEND1dialog>()) : WindowOf(app.DialogSlot<CLBTRXENDdialog>());
    case IDM_LONG_STATUS: return WindowOf(app.DialogSlot<CLBFSTRQrepDialog>());
    case IDM_FISCAL_MEMORY: return WindowOf(app.DialogSlot<CLBFSTRQdialog>());
    case IDM_SNOOPER: return WindowOf(app.DialogSlot<CSnooperDialog>());
    default: return nullptr;
    }
}
