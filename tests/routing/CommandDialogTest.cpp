/*
 * Runs the application's command dialogs through their whole life: a table pairs each menu command
 * with the caption its window must show, and most tests walk that table. Command() issues the
 * command as the main window would get it, and OpenDialog() gives the window now open for it, or
 * null once it is closed. The fixture supplies the main window, the application object and the
 * list of message boxes shown. One more dialog class, made to fail, drives the error path directly
 * through Open().
 */
#include <gtest/gtest.h>

#include "app/MainFrame.h"
#include "framework/DialogBase.h"
#include "resources/resource.h"
#include "routing/CommandDialog.h"
#include "support/MainFrameFixture.h"
#include "support/MessagePump.h"
#include "support/DemoAppSeam.h"

namespace {

struct CommandCase {
    UINT command;
    const wchar_t* caption;
};

// IDM_LONG_STATUS and IDM_FISCAL_MEMORY share the caption LBFSTRQ, so a caption does not identify
// a command. The tests therefore look windows up by command and compare handles.
const CommandCase kCommands[] = {
    {IDM_HEADER, L"LBSETHDR"},
    {IDM_VAT_RATES, L"LBSETPTU"},
    {IDM_TRANSACTION_START, L"LBTRSHDR"},
    {IDM_TRANSACTION_LINE, L"LBTRSLN"},
    {IDM_DEPOSITS, L"LBDEP..."},
    {IDM_TRANSACTION_END, L"LBTRXEND1"},
    {IDM_LONG_STATUS, L"LBFSTRQ"},
    {IDM_FISCAL_MEMORY, L"LBFSTRQ"},
    {IDM_SNOOPER, L"Snooper"},
};

std::wstring Caption(HWND hwnd) {
    // Holds 63 characters and the terminator; a longer title would come back cut.
    wchar_t text[64] = L"";
    ::GetWindowTextW(hwnd, text, 64);
    return text;
}

// A command dialog whose template does not exist, so that its window cannot be created.
class CMissingTemplateDialog final : public CCommandDialog<CMissingTemplateDialog> {
public:
    // Adding a template with this id to the resources would let the creation succeed and take the
    // failure test's case away.
    static constexpr UINT kTemplateId = 9999;
    static constexpr const wchar_t* kNewFailedText = L"new CMissingTemplateDialog failed !";
    // The text the test expects: the object itself can be allocated, and only creating its window
    // fails.
    static constexpr const wchar_t* kCreateFailedText = L"p_CMissingTemplateDialog->Create() failed !";
    static const fw::MessageMap<CMissingTemplateDialog> kMessages;
};

const fw::MessageMap<CMissingTemplateDialog> CMissingTemplateDialog::kMessages{};

}  // namespace

class CommandDialogTest : public MainFrameFixture {
protected:
    void SetUp() override {
        MainFrameFixture::SetUp();
        // A fatal assertion in the base SetUp() leaves only that function, so without this check
        // the lines below would go on with a half-built fixture.
        if (HasFatalFailure()) return;
        // The VAT rate dialog reads the printer's clock as it opens.
        Device().LBSENDCK = [](LBSENDCK_PARAMS*) { return DeviceFake::Instance().Record("LBSENDCK"); };
        DemoAppSeam::SetMailslot(app, ::CreateMailslotW(kMailslotName, 0, MAILSLOT_WAIT_FOREVER, nullptr));
    }
};

TEST_F(CommandDialogTest, EachCommandOpensOneInstanceAndBringsItToTheFront) {
    for (const CommandCase& c : kCommands) {
        SCOPED_TRACE(c.command);
        Command(c.command);
        const HWND first = OpenDialog(c.command);
        ASSERT_NE(first, nullptr);
        EXPECT_TRUE(::IsWindowVisible(first));
        // Caption() returns a std::wstring, so this compares characters and not pointers.
        EXPECT_EQ(Caption(first), c.caption);
        EXPECT_EQ(::GetWindow(first, GW_OWNER), frame);
        ::SetActiveWindow(frame);
        // The main window was made active just before, so if the dialog is active afterwards, this
        // second command brought it forward.
        Command(c.command);
        EXPECT_EQ(OpenDialog(c.command), first);
        EXPECT_EQ(::GetActiveWindow(), first);
    }
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(CommandDialogTest, KoniecClosesClearsThePointerAndTheNextCommandOpensAFreshDialog) {
    for (const CommandCase& c : kCommands) {
        if (c.command == IDM_SNOOPER) continue;   // "Zamknij" closes it
        SCOPED_TRACE(c.command);
        Command(c.command);
        const HWND first = OpenDialog(c.command);
        ASSERT_NE(first, nullptr);
        ::SendMessageW(::GetDlgItem(first, IDC_CLOSE), BM_CLICK, 0, 0);
        // BM_CLICK is sent, not posted, so the close has finished when the call returns and no
        // messages need pumping.
        EXPECT_FALSE(::IsWindow(first));
        EXPECT_EQ(OpenDialog(c.command), nullptr);
        Command(c.command);
        // Only non-null is asked for: Windows may reuse a handle value, so a comparison with the
        // first window would prove nothing.
        EXPECT_NE(OpenDialog(c.command), nullptr);
    }
}

TEST_F(CommandDialogTest, ClosingTheMainWindowClosesEveryOpenDialog) {
    // All the dialogs are open together here. The main window owns them, and Windows destroys
    // owned windows along with their owner.
    for (const CommandCase& c : kCommands) Command(c.command);
    ::DestroyWindow(frame);
    for (const CommandCase& c : kCommands) EXPECT_EQ(OpenDialog(c.command), nullptr) << c.command;
}

TEST_F(CommandDialogTest, DisabledCanMakesEnterAndEscDoNothingWhileEnabledCanCloses) {
    struct Case {
        UINT command;
        WPARAM key;
        bool closes;
    };
    for (const Case& c : {Case{IDM_TRANSACTION_START, VK_ESCAPE, false}, Case{IDM_TRANSACTION_START, VK_RETURN, false},
                          Case{IDM_DEPOSITS, VK_ESCAPE, true}, Case{IDM_DEPOSITS, VK_RETURN, true}}) {
        SCOPED_TRACE(testing::Message() << c.command << " key " << c.key);
        const HWND dialog = Open(c.command);
        ASSERT_NE(dialog, nullptr);
        // The state of the IDCANCEL button is what separates the two dialogs: disabled in the
        // transaction start, enabled in the deposits.
        EXPECT_EQ(::IsWindowEnabled(::GetDlgItem(dialog, IDCANCEL)) != FALSE, c.closes);
        ::SetActiveWindow(dialog);
        // A text field of the dialog, or the dialog itself when it has none yet.
        HWND focus = ::GetNextDlgTabItem(dialog, nullptr, FALSE);
        wchar_t className[32] = L"";
        if (focus) ::GetClassNameW(focus, className, 32);
        // Enter on a focused push button would press that button, so the key goes to an edit field
        // or to the dialog itself.
        if (!focus || _wcsicmp(className, L"Edit") != 0) focus = dialog;
        ::SetFocus(focus);
        PressKey(app, focus, c.key);
        EXPECT_EQ(OpenDialog(c.command) == nullptr, c.closes);
        EXPECT_EQ(::IsWindow(dialog) == FALSE, c.closes);
        // A dialog that ignored the key is still open, and the next case needs a new one.
        if (OpenDialog(c.command)) ::DestroyWindow(dialog);
    }
}

TEST_F(CommandDialogTest, SnooperClosesWithEscToo) {
    ASSERT_NE(Open(IDM_SNOOPER), nullptr);
    PressKey(app, dialog, VK_ESCAPE);
    EXPECT_EQ(app.DialogSlot<CSnooperDialog>(), nullptr);
}

TEST_F(CommandDialogTest, AWindowThatCannotBeCreatedIsToldInTheApplicationBoxAndLeavesTheSlotEmpty) {
    CMissingTemplateDialog* slot = nullptr;
    // The second attempt shows that a failure leaves nothing behind: the slot is still null, so
    // Open() tries again and reports again, which gives the two boxes counted below.
    for (int attempt = 0; attempt < 2; ++attempt) {
        CMissingTemplateDialog::Open(slot, app);
        EXPECT_EQ(slot, nullptr);
    }
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    for (const auto& box : boxes.Boxes()) {
        EXPECT_EQ(box.text, L"p_CMissingTemplateDialog->Create() failed !");
        EXPECT_EQ(box.caption, L"BrivantDemo");
        EXPECT_EQ(box.owner, frame);
    }
}
