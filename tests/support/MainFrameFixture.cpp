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

namespace {

template <class T>
HWND WindowOf(const T* open) {
    return open ? open->Hwnd() : nullptr;
}

}  // namespace

void MainFrameFixture::SetUp() {
    DeviceFake::Instance().Reset();
    ASSERT_TRUE(app.CreateMainFrame());
    DeviceFake::Instance().InstallStartupFunctions(app.m_deviceFunctions);
    app.m_bNewCommandSet = 1;
    frame = app.MainWindow()->Hwnd();
}

void MainFrameFixture::TearDown() { CloseMainWindow(frame); }

HWND MainFrameFixture::Open(UINT command) {
    Command(command);
    dialog = OpenDialog(command);
    if (dialog) ::SetActiveWindow(dialog);
    return dialog;
}

HWND MainFrameFixture::OpenDialog(UINT command) const {
    switch (command) {
    case IDM_HEADER: return WindowOf(app.p_CLBSETHDRdialog);
    case IDM_VAT_RATES: return WindowOf(app.p_CLBSETPTUdialog);
    case IDM_TRANSACTION_START: return WindowOf(app.p_CLBTRSHDRdialog);
    case IDM_TRANSACTION_LINE: return WindowOf(app.p_CLBTRSLNdialog);
    case IDM_DEPOSITS: return WindowOf(app.p_CLBDEPdialog);
    case IDM_TRANSACTION_END:
        return app.m_bNewCommandSet == 1 ? WindowOf(app.p_CLBTRXEND1dialog) : WindowOf(app.p_CLBTRXENDdialog);
    case IDM_LONG_STATUS: return WindowOf(app.p_CLBFSTRQrepDialog);
    case IDM_FISCAL_MEMORY: return WindowOf(app.p_CLBFSTRQdialog);
    case IDM_SNOOPER: return WindowOf(app.p_CSnooperDialog);
    default: return nullptr;
    }
}
