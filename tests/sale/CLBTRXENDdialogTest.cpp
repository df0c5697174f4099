/*
 * Tests the dialog that the same menu command opens once the older command set is chosen. A click
 * on its send button calls O_LBTRXEND, and the function placed there by SetUp keeps three views of
 * the record: a map of its fields as text, its raw leading bytes and its address. The maps include
 * the pointers of parts that are off, which keep the texts sent last, so the order of sends within
 * a test matters. The address lets one test read the record again after the dialog has closed.
 */
#include <array>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "resources/resource.h"
#include "sale/CLBTRXENDdialog.h"
#include "sale/SaleFixture.h"
#include "support/MessagePump.h"
#include "support/DemoAppSeam.h"

namespace {

// One sent record, field by field, copied at the call.
using Fields = std::map<std::string, std::string>;

// One map per O_LBTRXEND call. The lambda in SetUp captures nothing and so cannot reach the
// fixture, which is why its results go to statics.
std::vector<Fields> s_sent;
std::array<std::uint8_t, 11> s_head{};
// The address that was passed last, not a copy. It is kept beyond the call so that a test can
// check how long the record stays valid.
const O_LBTRXEND_PARAMS* s_lastRecord = nullptr;

// Joins all five entries with bars, also those beyond lineCount. Before any lines have been sent
// the array is null, and that gives "<null>".
std::string Lines(const O_LBTRXEND_PARAMS& p) {
    if (!p.lines) return "<null>";
    std::string lines;
    // The bar goes in front of each entry but the first, as in "Linia 1|Linia 2".
    for (std::size_t i = 0; i < COlderTransactionEndRecord::kLineCount; ++i) lines += (i ? "|" : "") + TextArgument(p.lines[i]);
    return lines;
}

Fields Snapshot(const O_LBTRXEND_PARAMS& p) {
    // Reads every field whatever its flag says, so a pointer that a switched-off part leaves
    // behind is compared too. A value never sent reads "0:<null>" and one sent empty reads "0:",
    // which keeps the two apart.
    return {{"lineCount", std::to_string(p.lineCount)},
            {"fixed1", std::to_string(p.fixed1)},
            {"fixed2", std::to_string(p.fixed2)},
            {"discountKind", std::to_string(p.discountKind)},
            {"hasPaid", std::to_string(p.hasPaid)},
            {"hasCard", std::to_string(p.hasCard)},
            {"hasCheque", std::to_string(p.hasCheque)},
            {"hasVoucher", std::to_string(p.hasVoucher)},
            {"hasDepositTaken", std::to_string(p.hasDepositTaken)},
            {"hasDepositReturned", std::to_string(p.hasDepositReturned)},
            {"hasChange", std::to_string(p.hasChange)},
            {"code", TextArgument(p.code)},
            {"lines", Lines(p)},
            {"cardName", TextArgument(p.cardName)},
            {"chequeName", TextArgument(p.chequeName)},
            {"voucherName", TextArgument(p.voucherName)},
            {"total", ValueArgument(p.total)},
            {"discountValue", ValueArgument(p.discountValue)},
            {"paid", ValueArgument(p.paid)},
            {"cardAmount", ValueArgument(p.cardAmount)},
            {"chequeAmount", ValueArgument(p.chequeAmount)},
            {"voucherAmount", ValueArgument(p.voucherAmount)},
            {"depositTakenAmount", ValueArgument(p.depositTakenAmount)},
            {"depositReturnedAmount", ValueArgument(p.depositReturnedAmount)},
            {"change", ValueArgument(p.change)}};
}

// The controls of each optional part, as its check box switches them.
struct Part {
    int checkBox;
    std::vector<int> controls;
};
// The line edits are listed although they follow the spin as well: the count starts at 5, so the
// box alone switches all of them until a test moves the spin.
const Part kParts[] = {
    {IDC_LBTRXEND_LINES_ON,
     {IDC_LBTRXEND_LINE_COUNT_LABEL, IDC_LBTRXEND_LINE_COUNT, IDC_LBTRXEND_LINE_COUNT_SPIN, IDC_LBTRXEND_LINES_GROUP,
      IDC_LBTRXEND_LINE1, IDC_LBTRXEND_LINE2, IDC_LBTRXEND_LINE3, IDC_LBTRXEND_LINE4, IDC_LBTRXEND_LINE5}},
    {IDC_LBTRXEND_PAID_ON, {IDC_LBTRXEND_PAID_LABEL, IDC_LBTRXEND_PAID}},
    {IDC_LBTRXEND_CHANGE_ON, {IDC_LBTRXEND_CHANGE_LABEL, IDC_LBTRXEND_CHANGE}},
    {IDC_LBTRXEND_CARD_ON,
     {IDC_LBTRXEND_CARD_LABEL, IDC_LBTRXEND_CARD_AMOUNT_LABEL, IDC_LBTRXEND_CARD_NAME_LABEL, IDC_LBTRXEND_CARD_AMOUNT,
      IDC_LBTRXEND_CARD_NAME}},
    {IDC_LBTRXEND_CHEQUE_ON,
     {IDC_LBTRXEND_CHEQUE_LABEL, IDC_LBTRXEND_CHEQUE_AMOUNT_LABEL, IDC_LBTRXEND_CHEQUE_NAME_LABEL,
      IDC_LBTRXEND_CHEQUE_AMOUNT, IDC_LBTRXEND_CHEQUE_NAME}},
    {IDC_LBTRXEND_VOUCHER_ON,
     {IDC_LBTRXEND_VOUCHER_LABEL, IDC_LBTRXEND_VOUCHER_AMOUNT_LABEL, IDC_LBTRXEND_VOUCHER_NAME_LABEL,
      IDC_LBTRXEND_VOUCHER_AMOUNT, IDC_LBTRXEND_VOUCHER_NAME}},
    {IDC_LBTRXEND_DISCOUNT_ON,
     {IDC_LBTRXEND_DISCOUNT_GROUP, IDC_LBTRXEND_DISCOUNT, IDC_LBTRXEND_SURCHARGE, IDC_LBTRXEND_DISCOUNT_RATE_LABEL,
      IDC_LBTRXEND_DISCOUNT_RATE}},
    {IDC_LBTRXEND_DEPOSIT_TAKEN_ON,
     {IDC_LBTRXEND_DEPOSIT_TAKEN_LABEL, IDC_LBTRXEND_DEPOSIT_TAKEN_AMOUNT_LABEL, IDC_LBTRXEND_DEPOSIT_TAKEN}},
    {IDC_LBTRXEND_DEPOSIT_RETURNED_ON,
     {IDC_LBTRXEND_DEPOSIT_RETURNED_LABEL, IDC_LBTRXEND_DEPOSIT_RETURNED_AMOUNT_LABEL, IDC_LBTRXEND_DEPOSIT_RETURNED}},
};
// Never disabled.
const int kAlwaysEnabled[] = {IDC_LBTRXEND_CODE, IDC_LBTRXEND_TOTAL, IDC_LBTRXEND_TOTAL_LABEL,
                              IDC_LBTRXEND_DEFAULTS, IDC_LBTRXEND_SEND, IDC_LBTRXEND_CLOSE,
                              IDC_LBTRXEND_CANCEL_TRANSACTION, IDCANCEL};

// Index i is line i + 1, the order in which ExpectLineEditsEnabled counts.
const int kLineIds[] = {IDC_LBTRXEND_LINE1, IDC_LBTRXEND_LINE2, IDC_LBTRXEND_LINE3, IDC_LBTRXEND_LINE4,
                        IDC_LBTRXEND_LINE5};

// Each test starts with an open dialog of the older kind and no recorded sends; reopening within a
// test goes through OpenEnd.
class CLBTRXENDdialogTest : public SaleFixture {
protected:
    void SetUp() override {
        SaleFixture::SetUp();
        // A fatal failure in the base SetUp returns from that function only, so without this check
        // the steps below would run on an application that may not be there.
        if (HasFatalFailure()) return;
        s_sent.clear();
        s_lastRecord = nullptr;
        DeviceFunctionTable& table = DemoAppSeam::Device(app);
        table.O_LBTRXEND = [](O_LBTRXEND_PARAMS* p) {
            s_lastRecord = p;
            s_sent.push_back(Snapshot(*p));
            // The raw bytes fix the position of the counts and flags, which the named fields alone
            // would not.
            std::memcpy(s_head.data(), p, s_head.size());
            return DeviceFake::Instance().Record("O_LBTRXEND");
        };
        table.O_LBTREXIT = [] { return DeviceFake::Instance().Record("O_LBTREXIT"); };
        // Has to come before OpenEnd: the command set decides which dialog class the menu command
        // creates, and OpenEnd looks for CLBTRXENDdialog.
        DemoAppSeam::SetNewCommandSet(app, false);
        OpenEnd();
    }

    // Also used to reopen the dialog within a test. The handle must be renewed each time, because
    // the old one names a destroyed window.
    void OpenEnd() {
        Command(IDM_TRANSACTION_END);
        ASSERT_NE(app.DialogSlot<CLBTRXENDdialog>(), nullptr);
        dialog = app.DialogSlot<CLBTRXENDdialog>()->Hwnd();
        ::SetActiveWindow(dialog);
    }
    // A radio button has no handler: setting it quietly is what a click leaves behind.
    void SetRadio(int id, bool checked) const {
        ::SendMessageW(Item(id), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
    }
    // A real press on the up-down's upper (up) or lower (down) arrow.
    void Step(bool up) {
        RECT rect{};
        ::GetClientRect(Item(IDC_LBTRXEND_LINE_COUNT_SPIN), &rect);
        // A quarter of the way down hits the upper arrow and three quarters the lower one: in a
        // control 24 high, y = 6 or y = 18.
        const LPARAM point = MAKELPARAM(rect.right / 2, up ? rect.bottom / 4 : rect.bottom * 3 / 4);
        ::PostMessageW(Item(IDC_LBTRXEND_LINE_COUNT_SPIN), WM_LBUTTONDOWN, MK_LBUTTON, point);
        ::PostMessageW(Item(IDC_LBTRXEND_LINE_COUNT_SPIN), WM_LBUTTONUP, 0, point);
        // The posted press and release are handled here, so the count is up to date when Step
        // returns.
        PumpMessages(app);
    }
    int LineCount() const { return std::stoi(Text(IDC_LBTRXEND_LINE_COUNT)); }
    void ExpectLineEditsEnabled(int n) const {
        for (int line = 0; line < 5; ++line) EXPECT_EQ(Enabled(kLineIds[line]), line < n) << "line " << line + 1;
    }
    // For sends that succeed: an error report would be a second entry in the log and fail the size
    // check. Clearing the log leaves s_sent alone, so earlier records remain available.
    void Send() {
        ResetCalls();
        Click(IDC_LBTRXEND_SEND);
        ASSERT_EQ(Calls().size(), 1u);
        ASSERT_EQ(Calls()[0].name, "O_LBTRXEND");
    }
    const Fields& LastSent() const { return s_sent.back(); }
};

// On the first send the pointers of all optional parts are null, as none of their texts has gone
// out yet. Later tests build on the difference from a part that was on once.
TEST_F(CLBTRXENDdialogTest, OpensWithTheDefaultsAndConfirmSendsOnlyCodeAndTotal) {
    const std::pair<int, const wchar_t*> texts[] = {
        {IDC_LBTRXEND_CODE, L"12A"},           {IDC_LBTRXEND_LINE1, L"Linia 1"},
        {IDC_LBTRXEND_LINE2, L"Linia 2"},      {IDC_LBTRXEND_LINE3, L"Linia 3"},
        {IDC_LBTRXEND_LINE4, L"Linia 4"},      {IDC_LBTRXEND_LINE5, L"Linia 5"},
        {IDC_LBTRXEND_LINE_COUNT, L"5"},       {IDC_LBTRXEND_CARD_NAME, L"Karta"},
        {IDC_LBTRXEND_CARD_AMOUNT, L"1.00"},   {IDC_LBTRXEND_CHEQUE_NAME, L"Czek"},
        {IDC_LBTRXEND_CHEQUE_AMOUNT, L"1.00"}, {IDC_LBTRXEND_VOUCHER_NAME, L"Bon"},
        {IDC_LBTRXEND_VOUCHER_AMOUNT, L"1.00"}, {IDC_LBTRXEND_DEPOSIT_TAKEN, L"5.00"},
        {IDC_LBTRXEND_DEPOSIT_RETURNED, L"5.00"}, {IDC_LBTRXEND_TOTAL, L"12.00"},
        {IDC_LBTRXEND_DISCOUNT_RATE, L"5.5"},  {IDC_LBTRXEND_PAID, L"1.00"},
        {IDC_LBTRXEND_CHANGE, L"1.00"},
    };
    for (const auto& [id, text] : texts) EXPECT_EQ(Text(id), text) << id;
    for (const Part& part : kParts) {
        EXPECT_FALSE(Checked(part.checkBox)) << part.checkBox;
        EXPECT_TRUE(Enabled(part.checkBox)) << part.checkBox;
        for (const int id : part.controls) EXPECT_FALSE(Enabled(id)) << id;
    }
    for (const int id : kAlwaysEnabled) EXPECT_TRUE(Enabled(id)) << id;
    EXPECT_FALSE(Checked(IDC_LBTRXEND_DISCOUNT));
    EXPECT_FALSE(Checked(IDC_LBTRXEND_SURCHARGE));
    EXPECT_FALSE(Visible(IDCANCEL));

    Send();
    const Fields expected{
        {"lineCount", "0"}, {"fixed1", "0"}, {"fixed2", "1"}, {"discountKind", "0"}, {"hasPaid", "0"},
        {"hasCard", "0"}, {"hasCheque", "0"}, {"hasVoucher", "0"}, {"hasDepositTaken", "0"},
        {"hasDepositReturned", "0"}, {"hasChange", "0"}, {"code", "12A"}, {"lines", "<null>"},
        {"cardName", "<null>"}, {"chequeName", "<null>"}, {"voucherName", "<null>"}, {"total", "0:12.00"},
        {"discountValue", "0:<null>"}, {"paid", "0:<null>"}, {"cardAmount", "0:<null>"},
        {"chequeAmount", "0:<null>"}, {"voucherAmount", "0:<null>"}, {"depositTakenAmount", "0:<null>"},
        {"depositReturnedAmount", "0:<null>"}, {"change", "0:<null>"}};
    EXPECT_EQ(LastSent(), expected);
    // The same record as raw bytes: the single 1 sits at index 2, which agrees with fixed2.
    EXPECT_EQ(s_head, (std::array<std::uint8_t, 11>{0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(app.DialogSlot<CLBTRXENDdialog>()->Hwnd(), dialog);
}

// One box is on at a time, so each pass can demand that the controls of all other parts are off.
TEST_F(CLBTRXENDdialogTest, EachCheckBoxSwitchesExactlyItsPartAndTheTextsStay) {
    for (const Part& part : kParts) {
        SCOPED_TRACE(part.checkBox);
        Click(part.checkBox);
        for (const Part& other : kParts) {
            // Compares addresses, so it is true just when the inner loop reaches the clicked part.
            // Both loops must take references into kParts; a copy would have an address of its own
            // and never match.
            for (const int id : other.controls) EXPECT_EQ(Enabled(id), &other == &part) << id;
        }
        for (const int id : kAlwaysEnabled) EXPECT_TRUE(Enabled(id)) << id;
        Click(part.checkBox);
        for (const int id : part.controls) EXPECT_FALSE(Enabled(id)) << id;
    }
    EXPECT_EQ(Text(IDC_LBTRXEND_CARD_NAME), L"Karta");
    EXPECT_EQ(Text(IDC_LBTRXEND_LINE5), L"Linia 5");
}

TEST_F(CLBTRXENDdialogTest, TheSpinDecidesHowManyExtraLinesAreUsableAndSent) {
    Click(IDC_LBTRXEND_LINES_ON);
    ExpectLineEditsEnabled(5);
    Step(true);   // already at the top: nothing moves
    EXPECT_EQ(LineCount(), 5);
    ExpectLineEditsEnabled(5);
    Send();
    EXPECT_EQ(LastSent().at("lineCount"), "5");
    EXPECT_EQ(LastSent().at("lines"), "Linia 1|Linia 2|Linia 3|Linia 4|Linia 5");

    Step(false);
    Step(false);
    // Two presses from 5 give 4 and then 3.
    ASSERT_EQ(LineCount(), 3);
    ExpectLineEditsEnabled(3);
    SetText(IDC_LBTRXEND_LINE1, L"Dziękujemy");
    // This edit is disabled at a count of 3, and its new text must not show up in the record.
    SetText(IDC_LBTRXEND_LINE4, L"nie czytana");
    Send();
    EXPECT_EQ(LastSent().at("lineCount"), "3");
    // Lines 4 and 5 are not read: their entries keep what the earlier confirm sent.
    EXPECT_EQ(LastSent().at("lines"), "Dzi\xEAkujemy|Linia 2|Linia 3|Linia 4|Linia 5");

    Step(false);
    Step(false);
    Step(false);   // already at the bottom: nothing moves
    EXPECT_EQ(LineCount(), 1);
    ExpectLineEditsEnabled(1);

    Click(IDC_LBTRXEND_LINES_ON);
    ExpectLineEditsEnabled(0);
    // With the box off the count is sent as 0, although the spin still stands at 1.
    Send();
    EXPECT_EQ(LastSent().at("lineCount"), "0");
    Click(IDC_LBTRXEND_LINES_ON);   // the spin kept its place
    ExpectLineEditsEnabled(1);
    // The arrow keys move the spin itself: its buddy is a label.
    const HWND spin = ::GetDlgItem(dialog, IDC_LBTRXEND_LINE_COUNT_SPIN);
    ::SetFocus(spin);
    PressKey(app, spin, VK_UP);
    EXPECT_EQ(LineCount(), 2);
    ExpectLineEditsEnabled(2);
    // Defaults clear the box and leave the spin alone, so the label still shows 2 while no line is
    // usable.
    Click(IDC_LBTRXEND_DEFAULTS);
    EXPECT_EQ(LineCount(), 2);
    EXPECT_FALSE(Checked(IDC_LBTRXEND_LINES_ON));
    ExpectLineEditsEnabled(0);
}

TEST_F(CLBTRXENDdialogTest, TheDiscountKindFollowsTheRadioButtonsAndNeitherMeansSurcharge) {
    struct Case {
        bool on;
        bool discount;
        bool surcharge;
        const char* kind;
    };
    // The case with the part off has to come last. Its value reads "0:5.5" because the sends
    // before it left that text in the record; without them it would be "0:<null>", as in the
    // opening test.
    const Case cases[] = {{true, false, false, "2"}, {true, true, false, "1"}, {true, false, true, "2"},
                          {false, true, false, "0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.on << c.discount << c.surcharge);
        if (Checked(IDC_LBTRXEND_DISCOUNT_ON) != c.on) Click(IDC_LBTRXEND_DISCOUNT_ON);
        // BM_SETCHECK changes one button and does not clear the other, so both are set in each
        // case. This is also how the first case gets a state with neither chosen.
        SetRadio(IDC_LBTRXEND_DISCOUNT, c.discount);
        SetRadio(IDC_LBTRXEND_SURCHARGE, c.surcharge);
        Send();
        EXPECT_EQ(LastSent().at("discountKind"), c.kind);
        EXPECT_EQ(LastSent().at("discountValue"), "0:5.5");
    }

    // Defaults clear "Rabat" and leave "Dopłata" as the operator chose it.
    Click(IDC_LBTRXEND_DISCOUNT_ON);
    Click(IDC_LBTRXEND_SURCHARGE);
    Click(IDC_LBTRXEND_DEFAULTS);
    EXPECT_FALSE(Checked(IDC_LBTRXEND_DISCOUNT_ON));
    EXPECT_TRUE(Checked(IDC_LBTRXEND_SURCHARGE));
    Click(IDC_LBTRXEND_DISCOUNT_ON);
    // A real click on one radio button clears the other, which SetRadio would not do. With "Rabat"
    // chosen, the defaults that follow leave neither button set.
    Click(IDC_LBTRXEND_DISCOUNT);
    EXPECT_FALSE(Checked(IDC_LBTRXEND_SURCHARGE));
    Click(IDC_LBTRXEND_DEFAULTS);
    EXPECT_FALSE(Checked(IDC_LBTRXEND_DISCOUNT));
    EXPECT_FALSE(Checked(IDC_LBTRXEND_SURCHARGE));
}

TEST_F(CLBTRXENDdialogTest, PartsThatAreOnSendTheirTextsAndPartsThatAreOffOnlyTheirFlag) {
    Click(IDC_LBTRXEND_CARD_ON);
    Click(IDC_LBTRXEND_VOUCHER_ON);
    Send();
    EXPECT_EQ(LastSent().at("hasCard"), "1");
    EXPECT_EQ(LastSent().at("hasCheque"), "0");
    EXPECT_EQ(LastSent().at("hasVoucher"), "1");
    EXPECT_EQ(LastSent().at("cardName"), "Karta");
    EXPECT_EQ(LastSent().at("cardAmount"), "0:1.00");
    // The cheque has not been switched on in this test so far, so its name is still null and not
    // the default "Czek".
    EXPECT_EQ(LastSent().at("chequeName"), "<null>");
    EXPECT_EQ(LastSent().at("voucherName"), "Bon");
    EXPECT_EQ(LastSent().at("voucherAmount"), "0:1.00");

    for (const int box : {IDC_LBTRXEND_CHEQUE_ON, IDC_LBTRXEND_DEPOSIT_TAKEN_ON, IDC_LBTRXEND_DEPOSIT_RETURNED_ON,
                          IDC_LBTRXEND_PAID_ON, IDC_LBTRXEND_CHANGE_ON}) {
        Click(box);
    }
    // The outer spaces belong to the code and must arrive untrimmed.
    SetText(IDC_LBTRXEND_CODE, L"  kod ż ");
    SetText(IDC_LBTRXEND_CHEQUE_NAME, L"Czek świąteczny");
    SetText(IDC_LBTRXEND_CHEQUE_AMOUNT, L"2,5");
    SetText(IDC_LBTRXEND_DEPOSIT_TAKEN, L"3.00");
    // Emptied while its part is on, so it is sent with the flag at 1 and the value "0:", not as
    // null.
    SetText(IDC_LBTRXEND_DEPOSIT_RETURNED, L"");
    SetText(IDC_LBTRXEND_PAID, L"50");
    SetText(IDC_LBTRXEND_CHANGE, L"abc");
    Send();
    const Fields& sent = LastSent();
    EXPECT_EQ(sent.at("code"), "  kod \xBF ");
    EXPECT_EQ(sent.at("hasCheque"), "1");
    // In code page 1250 ś is the byte 9C and ą is B9.
    EXPECT_EQ(sent.at("chequeName"), "Czek \x9Cwi\xB9teczny");
    EXPECT_EQ(sent.at("chequeAmount"), "0:2,5");
    EXPECT_EQ(sent.at("hasDepositTaken"), "1");
    EXPECT_EQ(sent.at("depositTakenAmount"), "0:3.00");
    EXPECT_EQ(sent.at("hasDepositReturned"), "1");
    EXPECT_EQ(sent.at("depositReturnedAmount"), "0:");
    EXPECT_EQ(sent.at("hasPaid"), "1");
    EXPECT_EQ(sent.at("paid"), "0:50");
    EXPECT_EQ(sent.at("hasChange"), "1");
    EXPECT_EQ(sent.at("change"), "0:abc");

    // All off, texts changed: only the flags change; the pointers keep the last texts sent.
    for (const Part& part : kParts) {
        if (Checked(part.checkBox)) Click(part.checkBox);
    }
    SetText(IDC_LBTRXEND_CARD_NAME, L"inna");
    SetText(IDC_LBTRXEND_PAID, L"99");
    Send();
    Fields expected = sent;
    for (const char* flag : {"hasCard", "hasCheque", "hasVoucher", "hasDepositTaken", "hasDepositReturned",
                             "hasPaid", "hasChange"}) {
        expected[flag] = "0";
    }
    EXPECT_EQ(LastSent(), expected);
}

// Sends, closes the dialog, opens another and then reads the first record through its old address.
// The record and the texts it points to must therefore outlive the dialog that filled them.
TEST_F(CLBTRXENDdialogTest, TheRecordAndItsTextsStayValidAfterTheDialogCloses) {
    Click(IDC_LBTRXEND_LINES_ON);
    Click(IDC_LBTRXEND_CARD_ON);
    Send();
    const O_LBTRXEND_PARAMS* record = s_lastRecord;
    ASSERT_NE(record, nullptr);
    Click(IDC_LBTRXEND_CLOSE);
    ASSERT_EQ(app.DialogSlot<CLBTRXENDdialog>(), nullptr);
    OpenEnd();   // a fresh dialog likely takes the old one's memory
    // Typed but not sent: the record must still equal the copy taken at the call, so neither the
    // new dialog nor typing into it may alter the texts.
    SetText(IDC_LBTRXEND_CODE, L"XX");
    EXPECT_EQ(Snapshot(*record), LastSent());
    EXPECT_EQ(Text(IDC_LBTRXEND_CODE), L"XX");
    EXPECT_FALSE(Checked(IDC_LBTRXEND_LINES_ON));
}

TEST_F(CLBTRXENDdialogTest, LibraryErrorsAreReportedWithTheirTitlesAndTheDialogStaysAsItWas) {
    struct Case {
        int button;
        const char* function;
        int code;
        const char* report;
    };
    // The report texts are written out because they do not follow the function names: "LBTRXEND !
    // -17" lacks the prefix, and "O_LBTREXIT! -10" has no space before the mark.
    for (const Case& c : {Case{IDC_LBTRXEND_SEND, "O_LBTRXEND", -17, "LBTRXEND ! -17"},
                          Case{IDC_LBTRXEND_CANCEL_TRANSACTION, "O_LBTREXIT", -10, "O_LBTREXIT! -10"}}) {
        SCOPED_TRACE(c.function);
        ResetCalls();
        // The error answers the first click of the pass and the 0 the second.
        DeviceFake::Instance().Script(c.function, {c.code, 0});
        Click(IDC_LBTRXEND_PAID_ON);
        SetText(IDC_LBTRXEND_TOTAL, L"7.77");
        Click(c.button);
        // The device call itself and the error report that follows it.
        ASSERT_EQ(Calls().size(), 2u);
        EXPECT_EQ(Calls()[0].name, c.function);
        EXPECT_EQ(DeviceFake::Instance().ErrorReports(), std::vector<std::string>{c.report});
        EXPECT_EQ(app.DialogSlot<CLBTRXENDdialog>()->Hwnd(), dialog);
        EXPECT_EQ(Text(IDC_LBTRXEND_TOTAL), L"7.77");
        EXPECT_TRUE(Checked(IDC_LBTRXEND_PAID_ON));
        // Puts the box back to off, since the next pass clicks it to turn it on.
        Click(IDC_LBTRXEND_PAID_ON);

        ResetCalls();
        Click(c.button);   // a result of 0 is not reported
        EXPECT_EQ(DeviceFake::Instance().Names(), std::vector<std::string>{c.function});
    }
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(CLBTRXENDdialogTest, EnterInTheTotalAndEscCloseWithoutSendingAndTheNextOpeningStartsAfresh) {
    // Both keys are pressed in the total field and must have the same effect: the dialog closes
    // and no device function is called, not even with a changed total.
    for (const WPARAM key : {VK_RETURN, VK_ESCAPE}) {
        SCOPED_TRACE(key);
        ResetCalls();
        SetText(IDC_LBTRXEND_TOTAL, L"3.00");
        const HWND total = Item(IDC_LBTRXEND_TOTAL);
        ::SetFocus(total);
        PressKey(app, total, key);
        EXPECT_FALSE(::IsWindow(dialog));
        EXPECT_EQ(app.DialogSlot<CLBTRXENDdialog>(), nullptr);
        EXPECT_TRUE(Calls().empty());
        // The Escape pass needs an open dialog, and reopening also shows that the typed 3.00 was
        // dropped for the default.
        OpenEnd();
        EXPECT_EQ(Text(IDC_LBTRXEND_TOTAL), L"12.00");
    }
}

}  // namespace
