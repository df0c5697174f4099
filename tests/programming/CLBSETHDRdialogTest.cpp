/*
 * Drives the header dialog through its own controls and compares what the library function
 * LBSETHDR received with what the controls held. SetUp puts a lambda in the application's device
 * table that turns the three arguments into text and records them in the DeviceFake singleton;
 * Sent reads the latest record back. The lambda is in place before the dialog opens, so a test can
 * press the send button at once. One dialog stays open for a whole test, so its texts and check
 * box carry over from one send to the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "device/DeviceFunctionTable.h"
#include "programming/CLBSETHDRdialog.h"
#include "resources/resource.h"
#include "support/DeviceFake.h"
#include "support/MainFrameFixture.h"
#include "support/MessagePump.h"
#include "support/DemoAppSeam.h"

namespace {

// These controls are enabled and disabled together, frame and labels included. The check box that
// switches them is not listed, since it must stay enabled to switch them on again.
constexpr int kRegisterGroup[] = {IDC_LBSETHDR_REGISTER_GROUP, IDC_LBSETHDR_REGISTER_NO, IDC_LBSETHDR_CASHIER,
                                  IDC_LBSETHDR_REGISTER_NO_LABEL, IDC_LBSETHDR_CASHIER_LABEL};

// What LBSETHDR received: header, register number, cashier.
std::vector<std::string> Sent() {
    const auto calls = DeviceFake::Instance().CallsOf("LBSETHDR");
    // No call gives an empty list, which differs from the three entries a case expects, so a
    // missing send shows as a failed comparison.
    return calls.empty() ? std::vector<std::string>{} : calls.back().args;
}

}  // namespace

class CLBSETHDRdialogTest : public MainFrameFixture {
protected:
    void SetUp() override {
        MainFrameFixture::SetUp();
        // A null pointer is recorded as "<null>" and an empty text as "", so the tests can tell a
        // part that is switched off from one left blank. Record's return value becomes the
        // library's result, which lets a test script an error.
        DemoAppSeam::Device(app).LBSETHDR = [](const char* header, const char* registerNo, const char* cashier) {
            return DeviceFake::Instance().Record("LBSETHDR", {TextArgument(header), TextArgument(registerNo), TextArgument(cashier)});
        };
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without
        // its dialog.
        ASSERT_NE(Open(IDM_HEADER), nullptr);
    }

    // Types into the focused control through the program's own loop, as the keyboard would.
    void Type(HWND target, const std::wstring& keys) {
        for (const wchar_t key : keys) {
            // Enter is sent as a key press, because the dialog manager decides on the key, not on
            // a character, whether to press the default button.
            if (key == L'\n')
                PressKey(app, target, VK_RETURN);
            else
                ::PostMessageW(target, WM_CHAR, key, 1);
        }
        // Posted messages only wait in the queue; they must be pumped before the caller looks at
        // the edit.
        PumpMessages(app);
    }
};

TEST_F(CLBSETHDRdialogTest, OpensWithTheRegisterAndCashierDefaultsAndAnEmptyHeader) {
    EXPECT_EQ(Text(IDC_LBSETHDR_REGISTER_NO), L"kas1");
    EXPECT_EQ(Text(IDC_LBSETHDR_CASHIER), L"kasjer2");
    EXPECT_EQ(Text(IDC_LBSETHDR_HEADER), L"");
    EXPECT_TRUE(Checked(IDC_LBSETHDR_REGISTER_ON));
    for (const int id : kRegisterGroup) EXPECT_TRUE(Enabled(id)) << id;
    // The dialog manager turns Esc into the IDCANCEL command, but not while the button with that
    // id is disabled.
    EXPECT_FALSE(Enabled(IDCANCEL));
    EXPECT_FALSE(::IsWindowVisible(Item(IDCANCEL)));
    EXPECT_TRUE(DeviceFake::Instance().Calls().empty());
}

TEST_F(CLBSETHDRdialogTest, SendsTheHeaderWithCarriageReturnsOnlyAndTheRegisterAndCashierWhileSwitchedOn) {
    struct Case {
        const wchar_t* header;
        bool registerOn;
        const wchar_t* registerNo;
        const wchar_t* cashier;
        std::vector<std::string> sent;
    };
    // The expected bytes are Windows-1250: U+0141 is A3, U+00F3 is F3 and U+017A is 9F. The
    // literals are split after \xF3 and \xAF because the "d" or "a" that follows would otherwise
    // be read as another hex digit.
    const Case cases[] = {
        {L"AB\r\nCD", true, L"kas1", L"kasjer2", {"AB\rCD", "kas1", "kasjer2"}},
        {L"AB\r\n", true, L"kas1", L"kasjer2", {"AB\r", "kas1", "kasjer2"}},
        {L"A\r\n\r\n\r\nB", true, L"kas1", L"kasjer2", {"A\r\r\rB", "kas1", "kasjer2"}},
        // A lone line feed is dropped too; nothing else is touched, spaces included.
        {L" X\nY \r", true, L"kas1", L"kasjer2", {" XY \r", "kas1", "kasjer2"}},
        {L"Sklep \u0141\u00f3d\u017a", true, L"7", L"\u017baneta", {"Sklep \xA3\xF3" "d\x9F", "7", "\xAF" "aneta"}},
        {L"", true, L"", L"", {"", "", ""}},
        {L"AB", false, L"kas1", L"kasjer2", {"AB", "<null>", "<null>"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "header of " << wcslen(c.header) << " characters, register " << c.registerOn);
        // Without the reset, a click that sent nothing would be judged by the previous case's
        // call.
        DeviceFake::Instance().Reset();
        SetText(IDC_LBSETHDR_HEADER, c.header);
        SetText(IDC_LBSETHDR_REGISTER_NO, c.registerNo);
        SetText(IDC_LBSETHDR_CASHIER, c.cashier);
        // A click toggles the box, so it is made only when the state left by the previous case
        // differs from the one wanted.
        if (Checked(IDC_LBSETHDR_REGISTER_ON) != c.registerOn) Click(IDC_LBSETHDR_REGISTER_ON);
        Click(IDC_LBSETHDR_SEND);
        EXPECT_EQ(Sent(), c.sent);
        EXPECT_TRUE(ErrorReports().empty());
    }
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_NE(app.DialogSlot<CLBSETHDRdialog>(), nullptr);
}

TEST_F(CLBSETHDRdialogTest, EnterInTheHeaderBreaksTheLineAndTheHeaderHoldsOnlyTheLinesItShows) {
    const HWND header = Item(IDC_LBSETHDR_HEADER);
    ::SetFocus(header);
    Type(header, L"AB\nCD\n");
    ASSERT_NE(app.DialogSlot<CLBSETHDRdialog>(), nullptr) << "Enter must not reach the dialog's buttons";
    Click(IDC_LBSETHDR_SEND);
    EXPECT_EQ(Sent()[0], "AB\rCD\r");

    // Far more lines than the edit shows: the edit refuses what it cannot show.
    Type(header, std::wstring(40, L'\n') + L"Z");
    const auto lines = static_cast<int>(::SendMessageW(header, EM_GETLINECOUNT, 0, 0));
    EXPECT_LT(lines, 20);
    EXPECT_EQ(::SendMessageW(header, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
    Click(IDC_LBSETHDR_SEND);
    const std::string sent = Sent()[0];
    // A text of n lines has n - 1 breaks between them, so five lines must give four carriage
    // returns.
    EXPECT_EQ(std::count(sent.begin(), sent.end(), '\r'), lines - 1);
    EXPECT_EQ(sent.find('\n'), std::string::npos);
}

TEST_F(CLBSETHDRdialogTest, CheckBoxSwitchesTheRegisterGroupAndDefaultsSwitchItBackKeepingTheHeader) {
    SetText(IDC_LBSETHDR_HEADER, L"Mój sklep");
    SetText(IDC_LBSETHDR_REGISTER_NO, L"99");
    Click(IDC_LBSETHDR_REGISTER_ON);
    EXPECT_FALSE(Checked(IDC_LBSETHDR_REGISTER_ON));
    for (const int id : kRegisterGroup) EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_TRUE(Enabled(IDC_LBSETHDR_REGISTER_ON));
    EXPECT_EQ(Text(IDC_LBSETHDR_REGISTER_NO), L"99");

    Click(IDC_LBSETHDR_DEFAULTS);
    EXPECT_TRUE(Checked(IDC_LBSETHDR_REGISTER_ON));
    for (const int id : kRegisterGroup) EXPECT_TRUE(Enabled(id)) << id;
    EXPECT_EQ(Text(IDC_LBSETHDR_REGISTER_NO), L"kas1");
    EXPECT_EQ(Text(IDC_LBSETHDR_CASHIER), L"kasjer2");
    EXPECT_EQ(Text(IDC_LBSETHDR_HEADER), L"Mój sklep");
}

TEST_F(CLBSETHDRdialogTest, LibraryErrorIsReportedUnderItsTitleAndTheDialogKeepsItsContents) {
    // The results are handed out in order: the first send gets -7, the second 0.
    DeviceFake::Instance().Script("LBSETHDR", {-7, 0});
    SetText(IDC_LBSETHDR_HEADER, L"AB");
    Click(IDC_LBSETHDR_SEND);
    EXPECT_EQ(ErrorReports(), std::vector<std::string>{"LBSETHDR ! -7"});
    EXPECT_EQ(Text(IDC_LBSETHDR_HEADER), L"AB");
    EXPECT_EQ(Text(IDC_LBSETHDR_REGISTER_NO), L"kas1");

    Click(IDC_LBSETHDR_SEND);   // the operator may send again; success shows nothing
    EXPECT_EQ(DeviceFake::Instance().CallsOf("LBSETHDR").size(), 2u);
    EXPECT_EQ(ErrorReports().size(), 1u);
    EXPECT_TRUE(boxes.Boxes().empty());
}
