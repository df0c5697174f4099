/*
 * Checks the dialog that starts a transaction: what it passes to LBTRSHDR, when it warns instead
 * of calling, and that it stays open through refusals and keys. The on-line box governs the rest:
 * ticked, it disables the line count and sends 0; cleared, it makes the typed count matter, which
 * must then lie between 1 and 80.
 */
#include "resources/resource.h"
#include "sale/SaleFixture.h"
#include "support/MessagePump.h"

namespace {

class TransactionStartTest : public SaleFixture {
protected:
    void SetUp() override {
        SaleFixture::SetUp();
        ASSERT_NE(Open(IDM_TRANSACTION_START), nullptr);
    }
    // Returns the edit's state after checking that its spin control and label agree with it.
    bool LineCountEnabled() const {
        const bool edit = Enabled(IDC_LBTRSHDR_LINES);
        EXPECT_EQ(Enabled(IDC_LBTRSHDR_LINES_SPIN), edit);
        EXPECT_EQ(Enabled(IDC_LBTRSHDR_LINES_LABEL), edit);
        return edit;
    }
};

TEST_F(TransactionStartTest, OpensOnLineWithTheLineCountDisabledAndTheBoxSwitchesIt) {
    EXPECT_TRUE(Checked(IDC_LBTRSHDR_ONLINE));
    EXPECT_EQ(Text(IDC_LBTRSHDR_LINES), L"1");
    EXPECT_FALSE(LineCountEnabled());
    EXPECT_FALSE(Visible(IDCANCEL));
    // With this button disabled, Enter and Esc cannot close the dialog.
    EXPECT_FALSE(Enabled(IDCANCEL));

    Click(IDC_LBTRSHDR_ONLINE);
    EXPECT_TRUE(LineCountEnabled());
    SetText(IDC_LBTRSHDR_LINES, L"42");
    Click(IDC_LBTRSHDR_ONLINE);
    EXPECT_FALSE(LineCountEnabled());
    // Disabling the count does not reset it; the 42 stays.
    EXPECT_EQ(Text(IDC_LBTRSHDR_LINES), L"42");
}

TEST_F(TransactionStartTest, ArrowKeysMoveTheCountWithinOneToEighty) {
    // The dialog opens on line with the count disabled, and a disabled edit cannot take the focus.
    Click(IDC_LBTRSHDR_ONLINE);
    const HWND edit = ::GetDlgItem(dialog, IDC_LBTRSHDR_LINES);
    ::SetFocus(edit);
    PressKey(app, edit, VK_UP);
    EXPECT_EQ(Text(IDC_LBTRSHDR_LINES), L"2");
    PressKey(app, edit, VK_DOWN);
    // The count goes from 1 to 2 and back to 1; this second step down would give 0 and must stop
    // at 1.
    PressKey(app, edit, VK_DOWN);
    EXPECT_EQ(Text(IDC_LBTRSHDR_LINES), L"1");
}

TEST_F(TransactionStartTest, SendsZeroOnLineOrTheTypedCountAndWarnsOutsideTheRange) {
    struct Case {
        bool onLine;
        const wchar_t* typed;
        const char* sent;   // null: a warning and no call
    };
    // On line the text is not looked at, so even "abc" and "99" send 0. Otherwise the leading
    // number counts: " 7x" sends 7, while an empty text or "x" has none and is refused like 0 and
    // 81, the values just outside the range.
    const Case cases[] = {
        {true, L"", "0"},     {true, L"abc", "0"},  {true, L"99", "0"},
        {false, L"1", "1"},   {false, L"80", "80"}, {false, L" 7x", "7"},
        {false, L"", nullptr}, {false, L"0", nullptr}, {false, L"81", nullptr}, {false, L"x", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.onLine << " '" << testing::PrintToString(std::wstring(c.typed)) << "'");
        ResetCalls();
        boxes.Clear();
        // A click toggles the box, and its state carries over from the case before, so it is
        // clicked only when it differs.
        if (Checked(IDC_LBTRSHDR_ONLINE) != c.onLine) Click(IDC_LBTRSHDR_ONLINE);
        SetText(IDC_LBTRSHDR_LINES, c.typed);
        Click(IDC_LBTRSHDR_SEND);
        if (c.sent) {
            ASSERT_EQ(Calls().size(), 1u);
            EXPECT_EQ(Calls()[0].name, "LBTRSHDR");
            EXPECT_EQ(Calls()[0].args, std::vector<std::string>{c.sent});
            EXPECT_TRUE(boxes.Boxes().empty());
        } else {
            EXPECT_TRUE(Calls().empty());
            ASSERT_EQ(boxes.Boxes().size(), 1u);
            EXPECT_EQ(boxes.Boxes()[0].text, L"Numery linii powinny być z zakresu 1-80");
            EXPECT_EQ(boxes.Boxes()[0].caption, L"Ostrzeżenie !");
            EXPECT_EQ(boxes.Boxes()[0].owner, nullptr);
        }
        // The edit keeps the text exactly as typed: after " 7x" has sent 7 it still shows " 7x".
        EXPECT_EQ(Text(IDC_LBTRSHDR_LINES), c.typed);
        EXPECT_NE(OpenDialog(IDM_TRANSACTION_START), nullptr);
    }
}

TEST_F(TransactionStartTest, EachRefusalIsReportedThroughTheLibraryAndTheDialogStays) {
    // Two refusals and then a success: the first two presses give two calls each and the third
    // only one, five names in all.
    DeviceFake::Instance().Script("LBTRSHDR", {-12, -12, 0});
    for (int press = 0; press < 3; ++press) Click(IDC_LBTRSHDR_SEND);
    const std::vector<std::string> expected{"LBTRSHDR", "ErrorMessage", "LBTRSHDR", "ErrorMessage", "LBTRSHDR"};
    EXPECT_EQ(DeviceFake::Instance().Names(), expected);
    for (const DeviceCall& call : DeviceFake::Instance().CallsOf("ErrorMessage"))
        EXPECT_EQ(call.args, (std::vector<std::string>{"LBTRSHDR !", "-12"}));
    EXPECT_TRUE(boxes.Boxes().empty());
    // The last send was accepted, so success does not close the dialog either.
    EXPECT_NE(OpenDialog(IDM_TRANSACTION_START), nullptr);
}

TEST_F(TransactionStartTest, EnterAndEscInTheCountDoNothing) {
    Click(IDC_LBTRSHDR_ONLINE);
    const HWND edit = ::GetDlgItem(dialog, IDC_LBTRSHDR_LINES);
    for (const WPARAM key : {VK_RETURN, VK_ESCAPE}) {
        ::SetFocus(edit);
        PressKey(app, edit, key);
        EXPECT_TRUE(::IsWindow(dialog)) << key;
    }
    EXPECT_EQ(OpenDialog(IDM_TRANSACTION_START), dialog);
    // Enter does not press the send button.
    EXPECT_TRUE(Calls().empty());
}

}  // namespace
