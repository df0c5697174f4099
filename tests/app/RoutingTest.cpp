/*
 * Sends the menu commands to a real main window with fake device functions, and checks which
 * dialog opens, that it stays a single instance and that closing it clears the application's
 * pointer. The kCommands table pairs a command with a function that reads the matching pointer, so
 * one loop can cover dialogs of different classes. SetUp prepares what the routing depends on: the
 * window, the function table, the command set flag and the mailslot. Tests of refused commands
 * change that state before they send the command.
 */
#include <gtest/gtest.h>

#include "app/DemoApp.h"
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
#include "support/DeviceFake.h"
#include "support/MessageBoxRecorder.h"
#include "support/MessagePump.h"

namespace {

// The open instance of a command, whatever its class.
using OpenDialog = HWND (*)(const CDemoApp&);
// The pointer to member picks the slot, so one template serves the different dialog classes. The
// slot is read afresh on each call, and an empty one gives null.
template <class T>
HWND OpenOf(T* CDemoApp::*pointer, const CDemoApp& app) {
    return app.*pointer ? (app.*pointer)->Hwnd() : nullptr;
}

struct CommandCase {
    UINT command;
    // A plain function pointer is enough, since the lambdas in the table capture nothing and
    // receive the application as an argument.
    OpenDialog open;
    const wchar_t* caption;
    // The underscore is needed because template is a C++ keyword.
    UINT template_;
};

// The order matters: the keyboard test takes rows 2 and 4 by index. Two rows share the caption
// LBFSTRQ, so only the pointer tells those two dialogs apart.
const CommandCase kCommands[] = {
    {IDM_HEADER, [](const CDemoApp& a) { return OpenOf(&CDemoApp::p_CLBSETHDRdialog, a); }, L"LBSETHDR", 138},
    {IDM_VAT_RATES, [](const CDemoApp& a) { return OpenOf(&CDemoApp::p_CLBSETPTUdialog, a); }, L"LBSETPTU", 137},
    {IDM_TRANSACTION_START, [](const CDemoApp& a) { return OpenOf(&CDemoApp::p_CLBTRSHDRdialog, a); }, L"LBTRSHDR", 132},
    {IDM_TRANSACTION_LINE, [](const CDemoApp& a) { return OpenOf(&CDemoApp::p_CLBTRSLNdialog, a); }, L"LBTRSLN", 133},
    {IDM_DEPOSITS, [](const CDemoApp& a) { return OpenOf(&CDemoApp::p_CLBDEPdialog, a); }, L"LBDEP...", 141},
    {IDM_TRANSACTION_END, [](const CDemoApp& a) { return OpenOf(&CDemoApp::p_CLBTRXEND1dialog, a); }, L"LBTRXEND1", 130},
    {IDM_LONG_STATUS, [](const CDemoApp& a) { return OpenOf(&CDemoApp::p_CLBFSTRQrepDialog, a); }, L"LBFSTRQ", 140},
    {IDM_FISCAL_MEMORY, [](const CDemoApp& a) { return OpenOf(&CDemoApp::p_CLBFSTRQdialog, a); }, L"LBFSTRQ", 139},
    {IDM_SNOOPER, [](const CDemoApp& a) { return OpenOf(&CDemoApp::p_CSnooperDialog, a); }, L"Snooper", 143},
};

std::wstring Caption(HWND hwnd) {
    // The captions in kCommands are far shorter than this buffer, so they are read whole.
    wchar_t text[64] = L"";
    ::GetWindowTextW(hwnd, text, 64);
    return text;
}

}  // namespace

// Google Test builds a new fixture object for each test, so flags changed in one test do not reach
// the next. DeviceFake is a shared instance and is therefore reset by hand in SetUp.
class RoutingTest : public testing::Test {
protected:
    void SetUp() override {
        DeviceFake::Instance().Reset();
        // A fatal failure in SetUp makes Google Test skip the test body, so no test goes on
        // without a window.
        ASSERT_TRUE(app.CreateMainFrame());
        DeviceFake::Instance().InstallStartupFunctions(app.m_deviceFunctions);
        // The VAT rate dialog reads the printer's clock as it opens.
        app.m_deviceFunctions.LBSENDCK = [](LBSENDCK_PARAMS*) { return DeviceFake::Instance().Record("LBSENDCK"); };
        // Selects the routes listed in kCommands, among them CLBTRXEND1dialog for the transaction
        // end; the test of the older set puts it to 0.
        app.m_bNewCommandSet = 1;
        // Needed for the snooper row of kCommands, whose command opens nothing without a mailslot.
        app.m_hMailslot.reset(::CreateMailslotW(kMailslotName, 0, MAILSLOT_WAIT_FOREVER, nullptr));
        frame = app.MainWindow()->Hwnd();
    }
    void TearDown() override {
        // Also reached after a test has destroyed the window itself; the handle then no longer
        // names a window.
        CloseMainWindow(frame);
    }
    // Sent, not posted, so the command has been routed when this returns. The zero high word of
    // the WPARAM marks it as coming from a menu.
    void Command(UINT id) const { ::SendMessageW(frame, WM_COMMAND, id, 0); }

    CDemoApp app;
    MessageBoxRecorder boxes;
    HWND frame = nullptr;
};

TEST_F(RoutingTest, EachCommandOpensOneInstanceAndBringsItToTheFront) {
    for (const CommandCase& c : kCommands) {
        SCOPED_TRACE(c.command);
        Command(c.command);
        const HWND first = c.open(app);
        ASSERT_NE(first, nullptr);
        EXPECT_TRUE(::IsWindowVisible(first));
        EXPECT_EQ(Caption(first), c.caption);
        // An owned window stays above its owner and is destroyed together with it.
        EXPECT_EQ(::GetWindow(first, GW_OWNER), frame);
        ::SetActiveWindow(frame);
        // The frame was made active just before, so the dialog can be active again only if this
        // second command brought it forward.
        Command(c.command);
        EXPECT_EQ(c.open(app), first);
        EXPECT_EQ(::GetActiveWindow(), first);
    }
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(RoutingTest, KoniecClosesClearsThePointerAndTheNextCommandOpensAFreshDialog) {
    for (const CommandCase& c : kCommands) {
        if (c.command == IDM_SNOOPER) continue;   // "Zamknij" closes it
        SCOPED_TRACE(c.command);
        Command(c.command);
        // Kept in a local, because the slot is expected to be null after the click while the old
        // handle still has to be tested.
        const HWND first = c.open(app);
        ASSERT_NE(first, nullptr);
        ::SendMessageW(::GetDlgItem(first, IDC_CLOSE), BM_CLICK, 0, 0);
        EXPECT_FALSE(::IsWindow(first));
        EXPECT_EQ(c.open(app), nullptr);
        Command(c.command);
        // Checks only that a dialog is open, not that its handle differs, since Windows may use a
        // handle value again.
        EXPECT_NE(c.open(app), nullptr);
    }
}

TEST_F(RoutingTest, ClosingTheMainWindowClosesEveryOpenDialog) {
    // Opens the dialogs together, so that one DestroyWindow on their owner has to clear all the
    // slots.
    for (const CommandCase& c : kCommands) Command(c.command);
    ::DestroyWindow(frame);
    for (const CommandCase& c : kCommands) EXPECT_EQ(c.open(app), nullptr) << c.command;
}

TEST_F(RoutingTest, OlderCommandSetOpensItsOwnEndDialogAndNoStatusDialogs) {
    // From here the transaction end belongs to CLBTRXENDdialog, and the two status commands have
    // no dialog.
    app.m_bNewCommandSet = 0;
    Command(IDM_TRANSACTION_END);
    ASSERT_NE(app.p_CLBTRXENDdialog, nullptr);
    EXPECT_EQ(app.p_CLBTRXEND1dialog, nullptr);
    // This dialog has its own close button id, IDC_LBTRXEND_CLOSE, where the loop over kCommands
    // uses IDC_CLOSE.
    EXPECT_EQ(Caption(app.p_CLBTRXENDdialog->Hwnd()), L"LBTRXEND");
    ::SendMessageW(::GetDlgItem(app.p_CLBTRXENDdialog->Hwnd(), IDC_LBTRXEND_CLOSE), BM_CLICK, 0, 0);
    EXPECT_EQ(app.p_CLBTRXENDdialog, nullptr);
    Command(IDM_LONG_STATUS);
    Command(IDM_FISCAL_MEMORY);
    EXPECT_EQ(app.p_CLBFSTRQrepDialog, nullptr);
    EXPECT_EQ(app.p_CLBFSTRQdialog, nullptr);
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(RoutingTest, SnooperNeedsTheMailslot) {
    // Empties the handle that SetUp filled, which is the state after a mailslot could not be
    // created.
    app.m_hMailslot.reset();
    Command(IDM_SNOOPER);
    EXPECT_EQ(app.p_CSnooperDialog, nullptr);
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(RoutingTest, DisabledCanMakesEnterAndEscDoNothingWhileEnabledCanCloses) {
    struct Case {
        UINT command;
        OpenDialog open;
        WPARAM key;
        // Serves three checks: whether the cancel button is enabled, whether the pointer is
        // cleared and whether the window is gone.
        bool closes;
    };
    const OpenDialog start = kCommands[2].open;
    const OpenDialog deposits = kCommands[4].open;
    for (const Case& c : {Case{IDM_TRANSACTION_START, start, VK_ESCAPE, false}, Case{IDM_TRANSACTION_START, start, VK_RETURN, false},
                          Case{IDM_DEPOSITS, deposits, VK_ESCAPE, true}, Case{IDM_DEPOSITS, deposits, VK_RETURN, true}}) {
        SCOPED_TRACE(testing::Message() << c.command << " key " << c.key);
        Command(c.command);
        const HWND dialog = c.open(app);
        ASSERT_NE(dialog, nullptr);
        // The comparison with FALSE turns the BOOL into a bool that can be compared with closes.
        EXPECT_EQ(::IsWindowEnabled(::GetDlgItem(dialog, IDCANCEL)) != FALSE, c.closes);
        ::SetActiveWindow(dialog);
        // A text field of the dialog, or the dialog itself when it has none yet.
        HWND focus = ::GetNextDlgTabItem(dialog, nullptr, FALSE);
        wchar_t className[32] = L"";
        if (focus) ::GetClassNameW(focus, className, 32);
        // A button with the focus would take Enter as its own click, so a control other than an
        // edit field is passed over in favour of the dialog.
        if (!focus || _wcsicmp(className, L"Edit") != 0) focus = dialog;
        ::SetFocus(focus);
        PressKey(app, focus, c.key);
        EXPECT_EQ(c.open(app) == nullptr, c.closes);
        EXPECT_EQ(::IsWindow(dialog) == FALSE, c.closes);
        // A dialog that ignored the key is removed here, so that the next case opens a fresh one.
        if (c.open(app)) ::DestroyWindow(dialog);
    }
}

TEST_F(RoutingTest, SnooperClosesWithEscToo) {
    Command(IDM_SNOOPER);
    ASSERT_NE(app.p_CSnooperDialog, nullptr);
    // Taken before the key press, after which the pointer is expected to be null.
    const HWND dialog = app.p_CSnooperDialog->Hwnd();
    ::SetActiveWindow(dialog);
    PressKey(app, dialog, VK_ESCAPE);
    EXPECT_EQ(app.p_CSnooperDialog, nullptr);
}

TEST_F(RoutingTest, HelpCommandsTellThatThereIsNoHelpFile) {
    ::SetActiveWindow(frame);
    ::SetFocus(frame);
    // The key accounts for one of the four boxes, the three commands below for the others.
    PressKey(app, ::GetFocus(), VK_F1);
    for (const UINT command : {IDM_CONTEXT_HELP, IDM_HELP_FINDER, IDM_DEFAULT_HELP}) Command(command);
    ASSERT_EQ(boxes.Boxes().size(), 4u);
    for (const auto& box : boxes.Boxes()) {
        EXPECT_EQ(box.caption, L"BrivantDemo");
        EXPECT_EQ(box.owner, frame);
        EXPECT_NE(box.text.find(L"BrivantDemo"), std::wstring::npos);
        EXPECT_NE(box.text.find(L"pomocy"), std::wstring::npos);
    }
}

TEST_F(RoutingTest, TheApplicationMessageBoxWarnsUnlessToldOtherwise) {
    // The only call without a style, so its box shows the default; the two after it must keep
    // exactly the style they pass.
    app.AppMessageBox(L"new CLBTRSHDRdialog failed !");
    app.AppMessageBox(L"info", MB_OK | MB_ICONINFORMATION);
    app.AppMessageBox(L"question", MB_YESNO);
    ASSERT_EQ(boxes.Boxes().size(), 3u);
    EXPECT_EQ(boxes.Boxes()[0].owner, frame);
    EXPECT_EQ(boxes.Boxes()[0].caption, L"BrivantDemo");
    EXPECT_EQ(boxes.Boxes()[0].type, static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION));
    EXPECT_EQ(boxes.Boxes()[1].type, static_cast<UINT>(MB_OK | MB_ICONINFORMATION));
    EXPECT_EQ(boxes.Boxes()[2].type, static_cast<UINT>(MB_YESNO));
}

TEST_F(RoutingTest, AcceleratorsSendTheHelpCommands) {
    ACCEL table[8]{};
    const int count = ::CopyAcceleratorTableW(app.MainWindow()->Accelerators(), table, 8);
    // A fatal check, since the lines below read the first two entries.
    ASSERT_EQ(count, 2);
    EXPECT_EQ(table[0].key, VK_F1);
    EXPECT_EQ(table[0].cmd, IDM_HELP);
    EXPECT_EQ(table[1].key, VK_F1);
    EXPECT_EQ(table[1].cmd, IDM_CONTEXT_HELP);
    EXPECT_TRUE(table[1].fVirt & FSHIFT);
}
