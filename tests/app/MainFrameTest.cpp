/*
 * Drives the main window with menu commands, key presses and a DPI message, and checks the dialog
 * slots, the recorded message boxes and the window itself. MainFrameFixture supplies the
 * application, the frame and the box recorder. DemoAppSeam changes inner state such as the command
 * set flag or the mailslot, which has to happen before the command whose routing depends on it.
 */
#include <gtest/gtest.h>

#include "app/MainFrame.h"
#include "framework/Dpi.h"
#include "resources/resource.h"
#include "sale/CLBTRXENDdialog.h"
#include "support/MainFrameFixture.h"
#include "support/MessagePump.h"
#include "support/DemoAppSeam.h"

namespace {

std::wstring Caption(HWND hwnd) {
    // Room for the short captions compared here; GetWindowTextW would cut a longer one to 63
    // characters.
    wchar_t text[64] = L"";
    ::GetWindowTextW(hwnd, text, 64);
    return text;
}

}  // namespace

using MainFrameTest = MainFrameFixture;

TEST_F(MainFrameTest, OlderCommandSetOpensItsOwnEndDialogAndNoStatusDialogs) {
    // With the flag off, the same transaction end command leads to CLBTRXENDdialog instead of
    // CLBTRXEND1dialog, and the two status commands open nothing and show no box.
    DemoAppSeam::SetNewCommandSet(app, false);
    Command(IDM_TRANSACTION_END);
    ASSERT_NE(app.DialogSlot<CLBTRXENDdialog>(), nullptr);
    EXPECT_EQ(app.DialogSlot<CLBTRXEND1dialog>(), nullptr);
    EXPECT_EQ(Caption(app.DialogSlot<CLBTRXENDdialog>()->Hwnd()), L"LBTRXEND");
    ::SendMessageW(::GetDlgItem(app.DialogSlot<CLBTRXENDdialog>()->Hwnd(), IDC_LBTRXEND_CLOSE), BM_CLICK, 0, 0);
    // SendMessageW returns after the click has been handled, so the slot can be read at once.
    EXPECT_EQ(app.DialogSlot<CLBTRXENDdialog>(), nullptr);
    Command(IDM_LONG_STATUS);
    Command(IDM_FISCAL_MEMORY);
    EXPECT_EQ(app.DialogSlot<CLBFSTRQrepDialog>(), nullptr);
    EXPECT_EQ(app.DialogSlot<CLBFSTRQdialog>(), nullptr);
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(MainFrameTest, SnooperNeedsTheMailslot) {
    // Without a mailslot the command is ignored silently: no dialog and no box.
    DemoAppSeam::SetMailslot(app, nullptr);
    Command(IDM_SNOOPER);
    EXPECT_EQ(app.DialogSlot<CSnooperDialog>(), nullptr);
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(MainFrameTest, HelpCommandsTellThatThereIsNoHelpFile) {
    ::SetActiveWindow(frame);
    ::SetFocus(frame);
    // F1 gives one box and the three commands below one each, which makes the four that are
    // counted.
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

TEST_F(MainFrameTest, TheApplicationMessageBoxWarnsUnlessToldOtherwise) {
    // No style is given here, so the first box shows the default, MB_OK with the exclamation icon.
    // A given style replaces it whole: MB_YESNO arrives without an icon.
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

TEST_F(MainFrameTest, AcceleratorsSendTheHelpCommands) {
    ACCEL table[8]{};
    // The table has room for 8 entries where 2 are expected, so an extra accelerator would raise
    // the count instead of being cut off unseen.
    const int count = ::CopyAcceleratorTableW(app.MainWindow()->Accelerators(), table, 8);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(table[0].key, VK_F1);
    EXPECT_EQ(table[0].cmd, IDM_HELP);
    EXPECT_EQ(table[1].key, VK_F1);
    EXPECT_EQ(table[1].cmd, IDM_CONTEXT_HELP);
    // Both entries use F1, so Shift is what marks this one as the context help.
    EXPECT_TRUE(table[1].fVirt & FSHIFT);
}

// The main window is sized for its DPI, and takes the place the system suggests when its monitor's
// scaling changes; the pane still fills it.
TEST_F(MainFrameTest, FollowsTheScalingOfItsMonitor) {
    RECT window{};
    ::GetWindowRect(frame, &window);
    const UINT dpi = fw::WindowDpi(frame);
    // The expected size is worked out from the window's own DPI, so the check does not depend on
    // the scaling of the machine.
    EXPECT_EQ(window.right - window.left, fw::ScaleToDpi(fw::CFrameWindow::kDefaultWidth, dpi));
    EXPECT_EQ(window.bottom - window.top, fw::ScaleToDpi(fw::CFrameWindow::kDefaultHeight, dpi));

    // A window at 40, 30 that is 960 wide and 630 high. The message below reports 144 DPI on both
    // axes, one and a half times the base of 96.
    const RECT suggested{40, 30, 40 + 960, 30 + 630};
    ::SendMessageW(frame, fw::kDpiChangedMessage, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
    ::GetWindowRect(frame, &window);
    EXPECT_TRUE(::EqualRect(&window, &suggested));
    RECT client{}, pane{};
    ::GetClientRect(frame, &client);
    ::GetWindowRect(::GetDlgItem(frame, fw::kFirstPaneId), &pane);
    // The client rectangle starts at 0, 0, so its right and bottom are its width and height. The
    // pane's rectangle is in screen coordinates and is therefore compared by size.
    EXPECT_EQ(pane.right - pane.left, client.right);
    EXPECT_EQ(pane.bottom - pane.top, client.bottom);
}
