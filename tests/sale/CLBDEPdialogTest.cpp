/*
 * Follows a deposit from the dialog's controls to the printer library: the tests set the controls,
 * click send, and compare the function name and arguments that DeviceFake recorded. The storno box
 * and the radio buttons choose the function, and the optional box decides whether number and
 * quantity go along. SetUp() opens the dialog for each test, so a test that closes it has to open
 * another before it uses the controls again.
 */
#include "resources/resource.h"
#include "sale/SaleFixture.h"
#include "support/MessagePump.h"

namespace {

using Args = std::vector<std::string>;

class DepositTest : public SaleFixture {
protected:
    void SetUp() override {
        SaleFixture::SetUp();
        ASSERT_NE(Open(IDM_DEPOSITS), nullptr);
    }
    // Takes the number field as the reference and holds the other four controls to its state, so
    // one call checks the whole group. A control that differs is reported by its id, and the
    // number field's state is still returned.
    bool OptionalFieldsEnabled() const {
        const bool number = Enabled(IDC_LBDEP_NUMBER);
        for (const int id : {IDC_LBDEP_NUMBER_LABEL, IDC_LBDEP_QUANTITY, IDC_LBDEP_QUANTITY_LABEL, IDC_LBDEP_OPTIONAL_GROUP})
            EXPECT_EQ(Enabled(id), number) << id;
        return number;
    }
    // BM_SETCHECK changes only the one button: it sends no click notification and does not clear
    // the other radio button. That is how the tests reach the state with neither button checked.
    void SetCheck(int id, bool checked) const {
        ::SendMessageW(::GetDlgItem(dialog, id), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
    }
};

TEST_F(DepositTest, RightAfterOpeningSendTakesADepositWithAnEmptyAmountAndNumberAndQuantityOne) {
    EXPECT_TRUE(Checked(IDC_LBDEP_TAKEN));
    EXPECT_FALSE(Checked(IDC_LBDEP_RETURNED));
    EXPECT_FALSE(Checked(IDC_LBDEP_STORNO));
    EXPECT_TRUE(Checked(IDC_LBDEP_OPTIONAL));
    EXPECT_TRUE(OptionalFieldsEnabled());
    EXPECT_FALSE(Visible(IDCANCEL));
    // Hidden but enabled, the button still lets Enter and Esc close the dialog.
    EXPECT_TRUE(Enabled(IDCANCEL));

    Click(IDC_LBDEP_SEND);
    // One call and no more: a send that succeeds is not followed by ErrorMessage.
    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_EQ(Calls()[0].name, "LBDEP_P");
    // The empty amount goes out as "0:" and is not refused. The last argument is 1 while the
    // optional fields are sent and 0 when they are not.
    EXPECT_EQ(Calls()[0].args, (Args{"0:", "1", "0:1", "1"}));
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(DepositTest, StornoAndTheRadioGroupChooseTheFunctionAndErrorsGoToOneTitle) {
    struct Case {
        bool storno;
        int checked;   // the radio button checked: IDC_LBDEP_TAKEN, IDC_LBDEP_RETURNED, or 0 for neither
        const char* function;
    };
    // With neither radio button checked the dialog acts as for a return: without storno LBDEP_M,
    // with storno LBDEPSTR_M. Only a checked IDC_LBDEP_TAKEN leads to the _P functions.
    const Case cases[] = {
        {false, IDC_LBDEP_TAKEN, "LBDEP_P"},    {false, IDC_LBDEP_RETURNED, "LBDEP_M"},
        {true, IDC_LBDEP_TAKEN, "LBDEPSTR_P"},  {true, IDC_LBDEP_RETURNED, "LBDEPSTR_M"},
        {false, 0, "LBDEP_M"},                  {true, 0, "LBDEPSTR_M"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.function);
        ResetCalls();
        // The scripted -7 makes the send fail, so a second call, ErrorMessage, must follow with
        // that code.
        DeviceFake::Instance().Script(c.function, {-7});
        SetCheck(IDC_LBDEP_STORNO, c.storno);
        SetCheck(IDC_LBDEP_TAKEN, c.checked == IDC_LBDEP_TAKEN);
        SetCheck(IDC_LBDEP_RETURNED, c.checked == IDC_LBDEP_RETURNED);
        SetText(IDC_LBDEP_AMOUNT, L"12,50");
        Click(IDC_LBDEP_SEND);
        ASSERT_EQ(Calls().size(), 2u);
        EXPECT_EQ(Calls()[0].name, c.function);
        // The amount travels as typed, decimal comma included: "12,50" becomes "0:12,50".
        EXPECT_EQ(Calls()[0].args, (Args{"0:12,50", "1", "0:1", "1"}));
        EXPECT_EQ(Calls()[1].name, "ErrorMessage");
        // All four functions report under the title "LBDEP !", whichever of them failed.
        EXPECT_EQ(Calls()[1].args, (Args{"LBDEP !", "-7"}));
        EXPECT_EQ(OpenDialog(IDM_DEPOSITS), dialog);
    }
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(DepositTest, WithoutTheOptionalFieldsNumberAndQuantityAreNullWhateverTheEditsHold) {
    SetText(IDC_LBDEP_NUMBER, L"5");
    SetText(IDC_LBDEP_QUANTITY, L"3");
    Click(IDC_LBDEP_OPTIONAL);
    EXPECT_FALSE(OptionalFieldsEnabled());
    EXPECT_EQ(Text(IDC_LBDEP_NUMBER), L"5");
    Click(IDC_LBDEP_SEND);
    // The edits still hold 5 and 3, but the record carries nulls in their place and 0 as its last
    // argument.
    EXPECT_EQ(Calls().back().args, (Args{"0:", "<null>", "0:<null>", "0"}));

    Click(IDC_LBDEP_OPTIONAL);
    EXPECT_TRUE(OptionalFieldsEnabled());
    Click(IDC_LBDEP_SEND);
    // Ticking the box again sends the texts typed before it was cleared, 5 and 3.
    EXPECT_EQ(Calls().back().args, (Args{"0:", "5", "0:3", "1"}));
}

TEST_F(DepositTest, DefaultsPutBackTheAmountOfTheLastSendAndResetTheRest) {
    Click(IDC_LBDEP_RETURNED);
    Click(IDC_LBDEP_STORNO);
    SetText(IDC_LBDEP_AMOUNT, L"7.50");
    SetText(IDC_LBDEP_NUMBER, L"3");
    Click(IDC_LBDEP_OPTIONAL);
    Click(IDC_LBDEP_SEND);
    EXPECT_EQ(Calls().back().name, "LBDEPSTR_M");
    // Typed after the send, so the defaults must drop this 9 and bring back the 7.50 that was
    // sent.
    SetText(IDC_LBDEP_AMOUNT, L"9");

    Click(IDC_LBDEP_DEFAULTS);
    EXPECT_EQ(Text(IDC_LBDEP_AMOUNT), L"7.50");
    EXPECT_TRUE(Checked(IDC_LBDEP_TAKEN));
    EXPECT_FALSE(Checked(IDC_LBDEP_RETURNED));
    EXPECT_FALSE(Checked(IDC_LBDEP_STORNO));
    EXPECT_TRUE(Checked(IDC_LBDEP_OPTIONAL));
    EXPECT_TRUE(OptionalFieldsEnabled());
    EXPECT_EQ(Text(IDC_LBDEP_NUMBER), L"1");
    EXPECT_EQ(Text(IDC_LBDEP_QUANTITY), L"1");
}

TEST_F(DepositTest, EnterInTheAmountAndEscCloseAndTheNextOpeningStartsAfresh) {
    for (const WPARAM key : {VK_RETURN, VK_ESCAPE}) {
        SCOPED_TRACE(key);
        ResetCalls();
        SetText(IDC_LBDEP_AMOUNT, L"3.00");
        Click(IDC_LBDEP_SEND);
        const HWND amount = ::GetDlgItem(dialog, IDC_LBDEP_AMOUNT);
        ::SetFocus(amount);
        PressKey(app, amount, key);
        EXPECT_FALSE(::IsWindow(dialog));
        EXPECT_EQ(OpenDialog(IDM_DEPOSITS), nullptr);
        // The one call is the send above.
        EXPECT_EQ(Calls().size(), 1u);   // closing sends nothing
        ASSERT_NE(Open(IDM_DEPOSITS), nullptr);
        // The dialog is opened again for the next key; its empty amount shows that the 3.00 sent
        // earlier is not carried over to a new dialog.
        EXPECT_EQ(Text(IDC_LBDEP_AMOUNT), L"");
    }
}

TEST_F(DepositTest, TheSentAmountStaysValidAfterTheDialogCloses) {
    SetText(IDC_LBDEP_AMOUNT, L"12.50");
    Click(IDC_LBDEP_SEND);
    // The pointer is kept past the closing of the dialog, so the record and its texts must not
    // live in the dialog object.
    const LBDEP_PARAMS* record = LastDepositRecord();
    ASSERT_NE(record, nullptr);
    Click(IDC_CLOSE);
    ASSERT_EQ(OpenDialog(IDM_DEPOSITS), nullptr);
    // A fresh dialog likely takes the old one's memory.
    ASSERT_NE(Open(IDM_DEPOSITS), nullptr);
    // A different amount in the new dialog must leave the earlier record at 12.50.
    SetText(IDC_LBDEP_AMOUNT, L"99");
    EXPECT_STREQ(record->amount.text, "12.50");
    EXPECT_STREQ(record->number, "1");
    EXPECT_STREQ(record->quantity.text, "1");
}

}  // namespace
