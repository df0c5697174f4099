/*
 * Drives the transaction-end dialog through its own controls and checks how they switch each
 * other, what the device functions receive and what is left after a refusal. The fixture puts
 * RecordEnd into the device table as LBTRXEND1, so a click on the send button ends there, and the
 * record behind the pointer is copied into a SentEnd and appended to s_sent. Tests then compare
 * whole SentEnd values, often built from DefaultEnd with a few fields changed. DeviceFake logs the
 * calls in order and supplies their results, which shows whether an error report followed a call.
 */
#include <windows.h>
#include <commctrl.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "resources/resource.h"
#include "sale/SaleFixture.h"
#include "support/MessagePump.h"
#include "support/DemoAppSeam.h"

namespace {

using Strings = std::vector<std::string>;
using Head = std::array<int, 11>;

// What LBTRXEND1 saw during the call, copied at once.
struct SentEnd {
    // The first 11 bytes of the record, in order. Tests below pin some of them: byte 0 is the line
    // count, byte 4 the discount kind, byte 5 the number of deposits taken and byte 8 the number
    // of payments.
    Head head{};
    std::string registerNo, cashier, systemNumber;
    Strings lines;   // all three texts, whatever the count
    // The payment vectors run in parallel, entry i of each describing the same row, and so do the
    // vectors of each deposit list. Their length is the count that the record itself gives.
    std::vector<int> paymentKinds;
    Strings paymentNames, paymentAmounts;
    Strings takenNumbers, takenQuantities, takenAmounts;
    Strings returnedNumbers, returnedQuantities, returnedAmounts;
    // For the discount, paid and change values, a part that is off holds just the reserved word,
    // as in "0". A part that is on holds both halves, as in "0:50", or "0:" for an empty text, so
    // the three states stay distinct.
    std::string total, dsp, discountValue, paid, change;   // "reserved:text"

    // Member by member, so a single differing byte or text fails a comparison, and a new field is
    // covered as soon as it is declared.
    bool operator==(const SentEnd&) const = default;
};

// Gains one entry per LBTRXEND1 call, refused calls included. RecordEnd is a free function with no
// access to the fixture, so the records have to go to a static.
std::vector<SentEnd> s_sent;

// Copies the texts during the call, because a later send may put other texts behind the same
// pointers. With a count of 0 the array is not touched.
Strings Texts(const char* const* texts, std::size_t count) {
    Strings result;
    for (std::size_t i = 0; i < count; ++i) result.push_back(TextArgument(texts[i]));
    return result;
}

// The LB_VALUE counterpart of Texts. An amount typed as 10 comes out as "0:10", the reserved word
// in front of the colon.
Strings Values(const LB_VALUE* values, std::size_t count) {
    Strings result;
    for (std::size_t i = 0; i < count; ++i) result.push_back(ValueArgument(values[i]));
    return result;
}

// Runs inside the click on the send button. It copies what the record points to and then returns
// the result DeviceFake holds for this name, so a scripted refusal reaches the dialog as the
// device's own answer. Optional texts are followed only under their flag or count.
int RecordEnd(LBTRXEND1_PARAMS* p) {
    SentEnd sent;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(p);
    // Raw bytes instead of named fields, so the comparison also fixes the layout of the record's
    // head: a field that is moved or widened changes these numbers even if its name and value stay
    // the same.
    for (std::size_t i = 0; i < sent.head.size(); ++i) sent.head[i] = bytes[i];
    sent.registerNo = TextArgument(p->registerNo);
    sent.cashier = TextArgument(p->cashier);
    // Without the flag the pointer is not followed and the text stays empty, which is also what an
    // empty number gives.
    if (p->hasSystemNumber) sent.systemNumber = TextArgument(p->systemNumber);
    // As soon as one line is in use, all three entries are read and must point to texts.
    // LinesBeyondTheCountAreNotRead depends on this: it looks at the third entry while the count
    // is 2.
    if (p->lineCount) sent.lines = Texts(p->lines, 3);
    sent.paymentKinds.assign(p->paymentKinds, p->paymentKinds + p->paymentCount);
    sent.paymentNames = Texts(p->paymentNames, p->paymentCount);
    sent.paymentAmounts = Values(p->paymentAmounts, p->paymentCount);
    sent.takenNumbers = Texts(p->depositTakenNumbers, p->depositTakenCount);
    sent.takenQuantities = Values(p->depositTakenQuantities, p->depositTakenCount);
    sent.takenAmounts = Values(p->depositTakenAmounts, p->depositTakenCount);
    sent.returnedNumbers = Texts(p->depositReturnedNumbers, p->depositReturnedCount);
    sent.returnedQuantities = Values(p->depositReturnedQuantities, p->depositReturnedCount);
    sent.returnedAmounts = Values(p->depositReturnedAmounts, p->depositReturnedCount);
    sent.total = ValueArgument(p->total);
    sent.dsp = ValueArgument(p->dsp);
    // Only their reserved words count while their parts are off.
    sent.discountValue = p->discountKind ? ValueArgument(p->discountValue) : std::to_string(p->discountValue.reserved);
    sent.paid = p->hasPaid ? ValueArgument(p->paid) : std::to_string(p->paid.reserved);
    sent.change = p->hasChange ? ValueArgument(p->change) : std::to_string(p->change.reserved);
    // Stored before the result is fetched, so a refused record can be compared as well, as the
    // refusal test does.
    s_sent.push_back(sent);
    return DeviceFake::Instance().Record("LBTRXEND1");
}

// The record of the defaults.
SentEnd DefaultEnd() {
    SentEnd sent;
    // The 2 at index 8 counts the two payments below. Their amounts, 10 and 2, add up to the total
    // of 12, but the total is a field of its own and does not follow the list.
    sent.head = {0, 0, 1, 0, 0, 0, 0, 1, 2, 0, 0};
    sent.registerNo = "Kasa 1";
    sent.cashier = "Kasjer 1";
    sent.systemNumber = "nr1";
    sent.paymentKinds = {1, 2};
    sent.paymentNames = {"visa", "czek"};
    sent.paymentAmounts = {"0:10", "0:2"};
    sent.total = "0:12";
    sent.dsp = "0:12";
    // Parts that are off: the reserved word alone, without the colon that a sent text would bring.
    sent.discountValue = sent.paid = sent.change = "0";
    return sent;
}

// These edits need both their check box and a high enough line count, so they stand outside kParts
// and are checked through LinesEnabled.
constexpr int kLines[] = {IDC_LBTRXEND1_LINE1, IDC_LBTRXEND1_LINE2, IDC_LBTRXEND1_LINE3};

// Each check box and the controls it switches, buttons with an extra condition apart.
struct Part {
    int check;
    std::vector<int> controls;
};
// Adding a payment and removing a payment or deposit also depend on the number of rows, so those
// buttons are missing here and tests check them by name. The deposit add buttons are listed,
// because they go off on their own only at 255 rows, which the tests using this table never reach.
const Part kParts[] = {
    {IDC_LBTRXEND1_SYSTEM_NUMBER_ON, {IDC_LBTRXEND1_SYSTEM_NUMBER, IDC_LBTRXEND1_SYSTEM_NUMBER_LABEL}},
    {IDC_LBTRXEND1_LINES_ON, {IDC_LBTRXEND1_LINE_COUNT_SPIN, IDC_LBTRXEND1_LINE_COUNT_LABEL, IDC_LBTRXEND1_LINE_COUNT}},
    {IDC_LBTRXEND1_DISCOUNT_ON,
     {IDC_LBTRXEND1_DISCOUNT_VALUE, IDC_LBTRXEND1_DISCOUNT_GROUP, IDC_LBTRXEND1_DISCOUNT_VALUE_LABEL,
      IDC_LBTRXEND1_DISCOUNT_KIND_LABEL, IDC_LBTRXEND1_DISCOUNT_KIND}},
    {IDC_LBTRXEND1_PAID_ON, {IDC_LBTRXEND1_PAID, IDC_LBTRXEND1_PAID_LABEL}},
    {IDC_LBTRXEND1_CHANGE_ON, {IDC_LBTRXEND1_CHANGE, IDC_LBTRXEND1_CHANGE_LABEL}},
    {IDC_LBTRXEND1_PAYMENTS_ON,
     {IDC_LBTRXEND1_PAYMENT_AMOUNT, IDC_LBTRXEND1_PAYMENT_NAME, IDC_LBTRXEND1_PAYMENT_GROUP, IDC_LBTRXEND1_PAYMENT_KIND,
      IDC_LBTRXEND1_PAYMENTS, IDC_LBTRXEND1_PAYMENT_AMOUNT_LABEL, IDC_LBTRXEND1_PAYMENT_NAME_LABEL,
      IDC_LBTRXEND1_PAYMENT_KIND_LABEL}},
    {IDC_LBTRXEND1_TAKEN_ON,
     {IDC_LBTRXEND1_TAKEN_NUMBER, IDC_LBTRXEND1_TAKEN_AMOUNT, IDC_LBTRXEND1_TAKEN_QUANTITY, IDC_LBTRXEND1_TAKEN_GROUP,
      IDC_LBTRXEND1_TAKEN_LIST, IDC_LBTRXEND1_TAKEN_AMOUNT_LABEL, IDC_LBTRXEND1_TAKEN_NUMBER_LABEL,
      IDC_LBTRXEND1_TAKEN_QUANTITY_LABEL, IDC_LBTRXEND1_TAKEN_ADD}},
    {IDC_LBTRXEND1_RETURNED_ON,
     {IDC_LBTRXEND1_RETURNED_NUMBER, IDC_LBTRXEND1_RETURNED_AMOUNT, IDC_LBTRXEND1_RETURNED_QUANTITY,
      IDC_LBTRXEND1_RETURNED_GROUP, IDC_LBTRXEND1_RETURNED_LIST, IDC_LBTRXEND1_RETURNED_AMOUNT_LABEL,
      IDC_LBTRXEND1_RETURNED_NUMBER_LABEL, IDC_LBTRXEND1_RETURNED_QUANTITY_LABEL, IDC_LBTRXEND1_RETURNED_ADD}},
};

// Never disabled by any check box.
constexpr int kAlwaysEnabled[] = {
    IDC_LBTRXEND1_SYSTEM_NUMBER_ON, IDC_LBTRXEND1_LINES_ON, IDC_LBTRXEND1_DISCOUNT_ON, IDC_LBTRXEND1_PAID_ON,
    IDC_LBTRXEND1_CHANGE_ON, IDC_LBTRXEND1_PAYMENTS_ON, IDC_LBTRXEND1_TAKEN_ON, IDC_LBTRXEND1_RETURNED_ON,
    IDC_LBTRXEND1_REGISTER_NO, IDC_LBTRXEND1_REGISTER_NO_LABEL, IDC_LBTRXEND1_CASHIER, IDC_LBTRXEND1_CASHIER_LABEL,
    IDC_LBTRXEND1_TOTAL, IDC_LBTRXEND1_TOTAL_LABEL, IDC_LBTRXEND1_DSP, IDC_LBTRXEND1_DSP_LABEL,
    IDC_LBTRXEND1_LINES_GROUP, IDC_LBTRXEND1_DEFAULTS, IDC_LBTRXEND1_CANCEL_TRANSACTION, IDC_LBTRXEND1_SEND, IDC_CLOSE,
};

// Gives each test a newly opened dialog. The helpers work through clicks, typed texts and mouse
// messages, so the dialog's own handlers run, and they read the outcome back from the windows.
class TransactionEndTest : public SaleFixture {
protected:
    void SetUp() override {
        SaleFixture::SetUp();
        // The vector outlives a test, and entries left by the previous one would spoil the size
        // checks.
        s_sent.clear();
        // Both functions are replaced before the dialog opens, so a call made while opening would
        // be logged too. OpensWithTheDefaults expects that there is none.
        DemoAppSeam::Device(app).LBTRXEND1 = &RecordEnd;
        DemoAppSeam::Device(app).LBTREXITCAN = [](const char* registerNo, const char* cashier) {
            return DeviceFake::Instance().Record("LBTREXITCAN", {TextArgument(registerNo), TextArgument(cashier)});
        };
        ASSERT_NE(Open(IDM_TRANSACTION_END), nullptr);
    }

    // A click toggles the box, so it is sent only when the state differs. The fatal check leaves
    // just this helper; the calling test goes on after a failure.
    void SetCheck(int id, bool on) const {
        if (Checked(id) != on) Click(id);
        ASSERT_EQ(Checked(id), on);
    }
    int Rows(int list) const { return ListRowCount(list); }
    std::vector<std::wstring> Row(int list, int row) const { return ListRowTexts(list, row, 3); }
    // A real press on the spin's upper (up) or lower (down) arrow.
    void Step(bool up) {
        RECT rect{};
        ::GetClientRect(Item(IDC_LBTRXEND1_LINE_COUNT_SPIN), &rect);
        // The point lies in the middle of one half of the control: with a height of 20 that is y =
        // 5 for the up arrow and y = 15 for the down arrow.
        const LPARAM point = MAKELPARAM(rect.right / 2, up ? rect.bottom / 4 : rect.bottom * 3 / 4);
        ::PostMessageW(Item(IDC_LBTRXEND1_LINE_COUNT_SPIN), WM_LBUTTONDOWN, MK_LBUTTON, point);
        ::PostMessageW(Item(IDC_LBTRXEND1_LINE_COUNT_SPIN), WM_LBUTTONUP, 0, point);
        // Until here the press and its release are only queued. The release is needed too, as an
        // arrow that is held down goes on stepping.
        PumpMessages(app);
    }
    // Reads the label beside the spin. std::stoi throws if the label shows no number.
    int LineCount() const { return std::stoi(Text(IDC_LBTRXEND1_LINE_COUNT)); }
    std::vector<bool> LinesEnabled() const { return {Enabled(kLines[0]), Enabled(kLines[1]), Enabled(kLines[2])}; }
    // Types the kind as text, so it may be a name that the combo box does not offer. At five rows
    // the add button is disabled, so callers must keep below that to get a new row.
    void AddPayment(const std::wstring& kind, const std::wstring& name, const std::wstring& amount) const {
        SetText(IDC_LBTRXEND1_PAYMENT_KIND, kind);
        SetText(IDC_LBTRXEND1_PAYMENT_NAME, name);
        SetText(IDC_LBTRXEND1_PAYMENT_AMOUNT, amount);
        Click(IDC_LBTRXEND1_PAYMENT_ADD);
    }
    // Needs at least one send before it, since back() on an empty vector is undefined.
    const SentEnd& LastSent() const { return s_sent.back(); }
};

// Pins the starting state that the other tests build on: two payments are already listed, the
// payment entry fields repeat the last of them, and just the system number and the payments are
// switched on.
TEST_F(TransactionEndTest, OpensWithTheDefaults) {
    EXPECT_EQ(Text(IDC_LBTRXEND1_REGISTER_NO), L"Kasa 1");
    EXPECT_EQ(Text(IDC_LBTRXEND1_CASHIER), L"Kasjer 1");
    EXPECT_EQ(Text(IDC_LBTRXEND1_SYSTEM_NUMBER), L"nr1");
    EXPECT_EQ(Text(IDC_LBTRXEND1_TOTAL), L"12");
    EXPECT_EQ(Text(IDC_LBTRXEND1_DSP), L"12");
    EXPECT_EQ(Text(IDC_LBTRXEND1_DISCOUNT_KIND), L"Rab. %");
    EXPECT_EQ(Text(IDC_LBTRXEND1_LINE_COUNT), L"3");
    EXPECT_EQ(Text(IDC_LBTRXEND1_PAYMENT_KIND), L"Czek");
    EXPECT_EQ(Text(IDC_LBTRXEND1_PAYMENT_NAME), L"czek");
    EXPECT_EQ(Text(IDC_LBTRXEND1_PAYMENT_AMOUNT), L"2");
    for (const int id : {IDC_LBTRXEND1_LINE1, IDC_LBTRXEND1_LINE2, IDC_LBTRXEND1_LINE3, IDC_LBTRXEND1_DISCOUNT_VALUE,
                         IDC_LBTRXEND1_PAID, IDC_LBTRXEND1_CHANGE, IDC_LBTRXEND1_TAKEN_NUMBER, IDC_LBTRXEND1_TAKEN_QUANTITY,
                         IDC_LBTRXEND1_TAKEN_AMOUNT, IDC_LBTRXEND1_RETURNED_NUMBER, IDC_LBTRXEND1_RETURNED_QUANTITY,
                         IDC_LBTRXEND1_RETURNED_AMOUNT})
        EXPECT_EQ(Text(id), L"") << id;

    const std::pair<int, bool> checks[] = {
        {IDC_LBTRXEND1_SYSTEM_NUMBER_ON, true}, {IDC_LBTRXEND1_LINES_ON, false}, {IDC_LBTRXEND1_DISCOUNT_ON, false},
        {IDC_LBTRXEND1_PAID_ON, false},         {IDC_LBTRXEND1_CHANGE_ON, false}, {IDC_LBTRXEND1_PAYMENTS_ON, true},
        {IDC_LBTRXEND1_TAKEN_ON, false},        {IDC_LBTRXEND1_RETURNED_ON, false}};
    // The box and the controls listed for it in kParts must agree, so a cleared box above enabled
    // fields fails here.
    for (const auto& [check, on] : checks) {
        EXPECT_EQ(Checked(check), on) << check;
        for (const Part& part : kParts) {
            if (part.check != check) continue;
            for (const int id : part.controls) EXPECT_EQ(Enabled(id), on) << check << " " << id;
        }
    }
    EXPECT_EQ(LinesEnabled(), (std::vector<bool>{false, false, false}));
    for (const int id : kAlwaysEnabled) EXPECT_TRUE(Enabled(id)) << id;
    // Two rows are below the limit of five and leave something to take away, so both payment
    // buttons are on.
    EXPECT_TRUE(Enabled(IDC_LBTRXEND1_PAYMENT_ADD));
    EXPECT_TRUE(Enabled(IDC_LBTRXEND1_PAYMENT_REMOVE));
    EXPECT_FALSE(Enabled(IDC_LBTRXEND1_TAKEN_REMOVE));
    EXPECT_FALSE(Enabled(IDC_LBTRXEND1_RETURNED_REMOVE));
    // Hidden but enabled: Escape reaches the dialog as an IDCANCEL command, and a disabled button
    // would hold it back.
    EXPECT_FALSE(Visible(IDCANCEL));
    EXPECT_TRUE(Enabled(IDCANCEL));

    ASSERT_EQ(Rows(IDC_LBTRXEND1_PAYMENTS), 2);
    EXPECT_EQ(Row(IDC_LBTRXEND1_PAYMENTS, 0), (std::vector<std::wstring>{L"Karta", L"visa", L"10"}));
    EXPECT_EQ(Row(IDC_LBTRXEND1_PAYMENTS, 1), (std::vector<std::wstring>{L"Czek", L"czek", L"2"}));
    EXPECT_EQ(Rows(IDC_LBTRXEND1_TAKEN_LIST), 0);
    EXPECT_EQ(Rows(IDC_LBTRXEND1_RETURNED_LIST), 0);
    EXPECT_TRUE(Calls().empty());
    EXPECT_TRUE(boxes.Boxes().empty());
}

// The expected width is not a pixel number, which would tie the test to one font. It is asked from
// the list itself, by measuring the padded heading in the list's current font.
TEST_F(TransactionEndTest, ListColumnsHaveTheirHeadingsAndMeasuredWidths) {
    struct Column {
        int list;
        int index;
        const wchar_t* heading;
        const wchar_t* widthTemplate;
    };
    std::vector<Column> columns = {{IDC_LBTRXEND1_PAYMENTS, 0, L"Rodzaj", L"_Rodzaj_"},
                                   {IDC_LBTRXEND1_PAYMENTS, 1, L"Nazwa", L"____Nazwa____"},
                                   {IDC_LBTRXEND1_PAYMENTS, 2, L"Kwota", L"__Kwota__"}};
    for (const int list : {IDC_LBTRXEND1_TAKEN_LIST, IDC_LBTRXEND1_RETURNED_LIST}) {
        columns.push_back({list, 0, L"Numer", L"__Numer__"});
        columns.push_back({list, 1, L"Ilosc", L"__Ilosc__"});
        columns.push_back({list, 2, L"Kwota", L"__Kwota__"});
    }
    for (const Column& c : columns) {
        SCOPED_TRACE(testing::Message() << c.list << " " << c.index);
        wchar_t heading[32] = L"";
        LVCOLUMNW info{};
        // LVM_GETCOLUMNW fills in just the members named in this mask, and for the text it also
        // needs a buffer and its size.
        info.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
        info.pszText = heading;
        info.cchTextMax = 32;
        ASSERT_TRUE(::SendMessageW(Item(c.list), LVM_GETCOLUMNW, static_cast<WPARAM>(c.index), reinterpret_cast<LPARAM>(&info)));
        EXPECT_STREQ(heading, c.heading);
        const auto measured = ::SendMessageW(Item(c.list), LVM_GETSTRINGWIDTHW, 0, reinterpret_cast<LPARAM>(c.widthTemplate));
        // A failed measurement gives 0, which a column of zero width would match; this check keeps
        // that from passing.
        EXPECT_GT(measured, 0);
        EXPECT_EQ(info.cx, measured);
        if (c.index > 0) {   // the first column of a list view is always left-aligned
            EXPECT_EQ(info.fmt & LVCFMT_JUSTIFYMASK, LVCFMT_RIGHT);
        }
    }
    std::vector<std::wstring> kinds;
    for (const int combo : {IDC_LBTRXEND1_PAYMENT_KIND, IDC_LBTRXEND1_DISCOUNT_KIND}) {
        const auto count = ::SendMessageW(Item(combo), CB_GETCOUNT, 0, 0);
        for (WPARAM i = 0; i < static_cast<WPARAM>(count); ++i) {
            // CB_GETLBTEXT is not told the size of the buffer, so item texts have to stay below 32
            // characters.
            wchar_t text[32] = L"";
            ::SendMessageW(Item(combo), CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
            kinds.emplace_back(text);
        }
    }
    // Five payment kinds, then four discount kinds. Their order matters, because a later test
    // selects a discount kind by index. The space at the end of "Dopł. kw. " belongs to the item.
    EXPECT_EQ(kinds, (std::vector<std::wstring>{L"Karta", L"Czek", L"Bon", L"Kredyt", L"Inna", L"Rab. %", L"Rab. kw.",
                                                L"Dopł. %", L"Dopł. kw. "}));
}

// The first false clicks off a part that starts on and merely checks the others. Ending on false
// leaves the part off before the next one is tried, which the closing loop needs.
TEST_F(TransactionEndTest, EachCheckBoxSwitchesExactlyItsPart) {
    for (const Part& part : kParts) {
        SCOPED_TRACE(part.check);
        for (const bool on : {false, true, false}) {
            SetCheck(part.check, on);
            for (const int id : part.controls) EXPECT_EQ(Enabled(id), on) << id;
            for (const int id : kAlwaysEnabled) EXPECT_TRUE(Enabled(id)) << id;
        }
    }
    // Every part is off now: nothing but the never-disabled controls is enabled.
    for (const int id : {IDC_LBTRXEND1_PAYMENT_ADD, IDC_LBTRXEND1_PAYMENT_REMOVE, IDC_LBTRXEND1_TAKEN_REMOVE,
                         IDC_LBTRXEND1_RETURNED_REMOVE, IDC_LBTRXEND1_LINE1, IDC_LBTRXEND1_LINE2, IDC_LBTRXEND1_LINE3})
        EXPECT_FALSE(Enabled(id)) << id;
}

// A line is usable when the box is on and its number is not above the spin's count. The box leaves
// the count alone, so switching off and on again at 1 brings back the first line only.
TEST_F(TransactionEndTest, TheSpinEnablesTheFirstLinesAndTheCheckBoxAllOrNone) {
    SetCheck(IDC_LBTRXEND1_LINES_ON, true);
    EXPECT_EQ(LinesEnabled(), (std::vector<bool>{true, true, true}));
    Step(false);
    EXPECT_EQ(LineCount(), 2);
    EXPECT_EQ(LinesEnabled(), (std::vector<bool>{true, true, false}));
    Step(false);
    Step(false);   // at the lower end: stays at 1
    EXPECT_EQ(LineCount(), 1);
    EXPECT_EQ(LinesEnabled(), (std::vector<bool>{true, false, false}));
    SetCheck(IDC_LBTRXEND1_LINES_ON, false);
    EXPECT_EQ(LinesEnabled(), (std::vector<bool>{false, false, false}));
    SetCheck(IDC_LBTRXEND1_LINES_ON, true);
    EXPECT_EQ(LinesEnabled(), (std::vector<bool>{true, false, false}));
    // Starting from 1, the presses give 2, 3 and 3 again.
    for (int i = 0; i < 3; ++i) Step(true);   // past the upper end: stays at 3
    EXPECT_EQ(LineCount(), 3);
    EXPECT_EQ(LinesEnabled(), (std::vector<bool>{true, true, true}));
    // The arrow keys move the spin itself: its buddy is a label.
    ::SetFocus(Item(IDC_LBTRXEND1_LINE_COUNT_SPIN));
    PressKey(app, Item(IDC_LBTRXEND1_LINE_COUNT_SPIN), VK_DOWN);
    EXPECT_EQ(LineCount(), 2);
    EXPECT_EQ(LinesEnabled(), (std::vector<bool>{true, true, false}));
    // The defaults switch the lines off and leave the spin where it is.
    Click(IDC_LBTRXEND1_DEFAULTS);
    EXPECT_EQ(LineCount(), 2);
    EXPECT_EQ(LinesEnabled(), (std::vector<bool>{false, false, false}));
}

// The two default rows and three added ones make the limit of five. The test then empties the list
// again to see the buttons at both ends.
TEST_F(TransactionEndTest, PaymentFormsStopAtFiveAndUsunTakesTheLastRow) {
    AddPayment(L"Bon", L"bon", L"1");
    AddPayment(L"Kredyt", L"kr", L"2");
    EXPECT_TRUE(Enabled(IDC_LBTRXEND1_PAYMENT_ADD));
    // A blank name and a blank amount are accepted as a row.
    AddPayment(L"Inna", L"", L"");
    EXPECT_EQ(Rows(IDC_LBTRXEND1_PAYMENTS), 5);
    EXPECT_FALSE(Enabled(IDC_LBTRXEND1_PAYMENT_ADD));
    EXPECT_EQ(Row(IDC_LBTRXEND1_PAYMENTS, 4), (std::vector<std::wstring>{L"Inna", L"", L""}));

    SetCheck(IDC_LBTRXEND1_PAYMENTS_ON, false);
    EXPECT_FALSE(Enabled(IDC_LBTRXEND1_PAYMENT_ADD));
    EXPECT_FALSE(Enabled(IDC_LBTRXEND1_PAYMENT_REMOVE));
    // Switching the part on again must not lift the limit: with five rows the remove button comes
    // back and the add button stays off.
    SetCheck(IDC_LBTRXEND1_PAYMENTS_ON, true);
    EXPECT_FALSE(Enabled(IDC_LBTRXEND1_PAYMENT_ADD));
    EXPECT_TRUE(Enabled(IDC_LBTRXEND1_PAYMENT_REMOVE));

    // Row 1 selected: "Usuń" still takes the last row.
    LVITEMW state{};
    // LVM_SETITEMSTATE takes the row index from wParam and uses just state and stateMask, so the
    // other members can stay zero.
    state.stateMask = state.state = LVIS_SELECTED | LVIS_FOCUSED;
    ::SendMessageW(Item(IDC_LBTRXEND1_PAYMENTS), LVM_SETITEMSTATE, 1, reinterpret_cast<LPARAM>(&state));
    Click(IDC_LBTRXEND1_PAYMENT_REMOVE);
    EXPECT_EQ(Rows(IDC_LBTRXEND1_PAYMENTS), 4);
    // "Inna" at index 4 is gone. The selected "Czek" is still at index 1, and "Kredyt" at index 3
    // is now the last row.
    EXPECT_EQ(Row(IDC_LBTRXEND1_PAYMENTS, 1)[0], L"Czek");
    EXPECT_EQ(Row(IDC_LBTRXEND1_PAYMENTS, 3)[0], L"Kredyt");
    EXPECT_TRUE(Enabled(IDC_LBTRXEND1_PAYMENT_ADD));
    for (int i = 0; i < 4; ++i) Click(IDC_LBTRXEND1_PAYMENT_REMOVE);
    EXPECT_EQ(Rows(IDC_LBTRXEND1_PAYMENTS), 0);
    EXPECT_FALSE(Enabled(IDC_LBTRXEND1_PAYMENT_REMOVE));
    EXPECT_TRUE(Enabled(IDC_LBTRXEND1_PAYMENT_ADD));

    // An empty list switched on is sent as a list switched off.
    Click(IDC_LBTRXEND1_SEND);
    SetCheck(IDC_LBTRXEND1_PAYMENTS_ON, false);
    Click(IDC_LBTRXEND1_SEND);
    ASSERT_EQ(s_sent.size(), 2u);
    // Only the payments differ from the defaults; the total is still 12 although no payment is
    // left.
    SentEnd expected = DefaultEnd();
    expected.head[8] = 0;
    expected.paymentKinds.clear();
    expected.paymentNames.clear();
    expected.paymentAmounts.clear();
    EXPECT_EQ(s_sent[0], expected);
    EXPECT_EQ(s_sent[1], expected);
}

TEST_F(TransactionEndTest, EachDepositListsUsunTakesTheLastRowAndIsOffWhileTheListIsEmpty) {
    struct Group {
        int on, number, add, remove, list;
    };
    // The same steps run on both lists, so a handler wired to the wrong list shows up in one of
    // the passes.
    for (const Group& g : {Group{IDC_LBTRXEND1_TAKEN_ON, IDC_LBTRXEND1_TAKEN_NUMBER, IDC_LBTRXEND1_TAKEN_ADD,
                                 IDC_LBTRXEND1_TAKEN_REMOVE, IDC_LBTRXEND1_TAKEN_LIST},
                           Group{IDC_LBTRXEND1_RETURNED_ON, IDC_LBTRXEND1_RETURNED_NUMBER, IDC_LBTRXEND1_RETURNED_ADD,
                                 IDC_LBTRXEND1_RETURNED_REMOVE, IDC_LBTRXEND1_RETURNED_LIST}}) {
        SCOPED_TRACE(g.list);
        SetCheck(g.on, true);
        EXPECT_FALSE(Enabled(g.remove));
        for (const wchar_t* number : {L"1", L"2", L"3"}) {
            SetText(g.number, number);
            Click(g.add);
        }
        EXPECT_TRUE(Enabled(g.remove));
        Click(g.remove);
        // Of the rows 1, 2 and 3 the last one went, which leaves 2 at index 1.
        ASSERT_EQ(Rows(g.list), 2);
        EXPECT_EQ(Row(g.list, 1)[0], L"2");
        Click(g.remove);
        Click(g.remove);
        EXPECT_EQ(Rows(g.list), 0);
        EXPECT_FALSE(Enabled(g.remove));
        Click(g.remove);   // a forged click on the disabled button changes nothing
        EXPECT_EQ(Rows(g.list), 0);
    }
}

// The count travels in one byte, so 255 is the most it can carry; one row more would wrap to 0.
// The number stays in its field between clicks, so each click adds another "7".
TEST_F(TransactionEndTest, DepositListsGrowToWhatTheCountByteHolds) {
    SetCheck(IDC_LBTRXEND1_TAKEN_ON, true);
    SetText(IDC_LBTRXEND1_TAKEN_NUMBER, L"7");
    for (int i = 0; i < 254; ++i) Click(IDC_LBTRXEND1_TAKEN_ADD);
    EXPECT_TRUE(Enabled(IDC_LBTRXEND1_TAKEN_ADD));
    EXPECT_TRUE(Enabled(IDC_LBTRXEND1_TAKEN_REMOVE));
    // This click makes row 255 and turns the button off. The one after it must add nothing.
    Click(IDC_LBTRXEND1_TAKEN_ADD);
    EXPECT_FALSE(Enabled(IDC_LBTRXEND1_TAKEN_ADD));
    Click(IDC_LBTRXEND1_TAKEN_ADD);
    EXPECT_EQ(Rows(IDC_LBTRXEND1_TAKEN_LIST), 255);
    Click(IDC_LBTRXEND1_SEND);
    ASSERT_EQ(s_sent.size(), 1u);
    EXPECT_EQ(LastSent().head[5], 255);
    EXPECT_EQ(LastSent().takenNumbers.back(), "7");
    Click(IDC_LBTRXEND1_TAKEN_REMOVE);
    EXPECT_TRUE(Enabled(IDC_LBTRXEND1_TAKEN_ADD));
}

// First the untouched defaults, then every part with texts chosen to show that nothing is checked
// or reformatted on the way: "x", "abc", "1,5" and empty texts arrive as typed.
TEST_F(TransactionEndTest, ConfirmSendsTheDefaultsAndEveryPartAsTyped) {
    Click(IDC_LBTRXEND1_SEND);
    ASSERT_EQ(s_sent.size(), 1u);
    EXPECT_EQ(LastSent(), DefaultEnd());

    SetText(IDC_LBTRXEND1_REGISTER_NO, L"");
    SetText(IDC_LBTRXEND1_CASHIER, L"Łucja");
    SetText(IDC_LBTRXEND1_SYSTEM_NUMBER, L"");
    SetCheck(IDC_LBTRXEND1_LINES_ON, true);
    // The control id in the text makes swapped lines visible. It also means that "linia 1006" and
    // the others expected below change if these ids are renumbered.
    for (const int id : kLines) SetText(id, L"linia " + std::to_wstring(id));
    // Kinds are matched without regard to case, so "karta" is sent as 1. "Gotówka" is not among
    // the items and goes out as 4, while "Kredyt", the fourth item, goes out as 5: the code is not
    // the position in the list.
    AddPayment(L"karta", L"mc", L"1,5");
    AddPayment(L"Gotówka", L"g", L"x");
    AddPayment(L"Kredyt", L"k", L"3");
    SetCheck(IDC_LBTRXEND1_TAKEN_ON, true);
    SetText(IDC_LBTRXEND1_TAKEN_NUMBER, L"1");
    SetText(IDC_LBTRXEND1_TAKEN_QUANTITY, L"2");
    SetText(IDC_LBTRXEND1_TAKEN_AMOUNT, L"0.50");
    Click(IDC_LBTRXEND1_TAKEN_ADD);
    // Just the number is replaced. Adding a row leaves the entry fields filled, which is why the
    // second row repeats quantity 2 and amount 0.50.
    SetText(IDC_LBTRXEND1_TAKEN_NUMBER, L"");
    Click(IDC_LBTRXEND1_TAKEN_ADD);
    SetCheck(IDC_LBTRXEND1_RETURNED_ON, true);
    SetText(IDC_LBTRXEND1_RETURNED_NUMBER, L"9");
    SetText(IDC_LBTRXEND1_RETURNED_QUANTITY, L"1");
    SetText(IDC_LBTRXEND1_RETURNED_AMOUNT, L"abc");
    Click(IDC_LBTRXEND1_RETURNED_ADD);
    SetText(IDC_LBTRXEND1_TOTAL, L"12,00");
    SetText(IDC_LBTRXEND1_DSP, L"");
    // Index 3, selected next, is "Dopł. kw. " with code 4. CB_SETCURSEL sends the dialog no
    // selection message, so the expected 4 shows that the kind is read at the send.
    SetCheck(IDC_LBTRXEND1_DISCOUNT_ON, true);
    ::SendMessageW(Item(IDC_LBTRXEND1_DISCOUNT_KIND), CB_SETCURSEL, 3, 0);
    SetText(IDC_LBTRXEND1_DISCOUNT_VALUE, L"1");
    SetCheck(IDC_LBTRXEND1_PAID_ON, true);
    SetText(IDC_LBTRXEND1_PAID, L"50");
    SetCheck(IDC_LBTRXEND1_CHANGE_ON, true);
    SetText(IDC_LBTRXEND1_CHANGE, L"");
    Click(IDC_LBTRXEND1_SEND);

    ASSERT_EQ(s_sent.size(), 2u);
    SentEnd expected;
    // Three lines at index 0, discount kind 4 at index 4, two deposits taken at index 5, and at
    // index 8 five payments: two defaults plus three added.
    expected.head = {3, 0, 1, 0, 4, 2, 1, 1, 5, 1, 1};
    expected.registerNo = "";
    // Texts go out in Windows code page 1250, where Ł is the byte A3.
    expected.cashier = "\xA3ucja";
    expected.systemNumber = "";
    expected.lines = {"linia 1006", "linia 1008", "linia 1010"};
    expected.paymentKinds = {1, 2, 1, 4, 5};
    expected.paymentNames = {"visa", "czek", "mc", "g", "k"};
    expected.paymentAmounts = {"0:10", "0:2", "0:1,5", "0:x", "0:3"};
    expected.takenNumbers = {"1", ""};
    expected.takenQuantities = {"0:2", "0:2"};
    expected.takenAmounts = {"0:0.50", "0:0.50"};
    expected.returnedNumbers = {"9"};
    expected.returnedQuantities = {"0:1"};
    expected.returnedAmounts = {"0:abc"};
    expected.total = "0:12,00";
    expected.dsp = "0:";
    expected.discountValue = "0:1";
    expected.paid = "0:50";
    expected.change = "0:";
    EXPECT_EQ(LastSent(), expected);

    // Each discount kind item has its own code; a typed text is a surcharge amount.
    const std::pair<const wchar_t*, int> kinds[] = {
        {L"Rab. %", 1}, {L"Rab. kw.", 3}, {L"Dopł. %", 2}, {L"Dopł. kw. ", 4}, {L"rab. KW.", 3}, {L"Narzut", 4}};
    for (const auto& [kind, code] : kinds) {
        // Both percentage kinds and both amount kinds have their own code, with discounts at 1 and
        // 3 and surcharges at 2 and 4. Case is ignored here too, so "rab. KW." is still 3.
        SetText(IDC_LBTRXEND1_DISCOUNT_KIND, kind);
        Click(IDC_LBTRXEND1_SEND);
        EXPECT_EQ(LastSent().head[4], code) << testing::PrintToString(std::wstring(kind));
    }
    // Two sends above and one for each of the six kinds make eight, with no ErrorMessage in
    // between.
    EXPECT_EQ(DeviceFake::Instance().Names(), Strings(8, "LBTRXEND1"));
    EXPECT_TRUE(boxes.Boxes().empty());
}

// At the second send the third edit holds "z", but its entry still carries "c" from the first
// send. The count of 2 is what tells the device to leave that entry alone.
TEST_F(TransactionEndTest, LinesBeyondTheCountAreNotRead) {
    SetCheck(IDC_LBTRXEND1_LINES_ON, true);
    SetText(IDC_LBTRXEND1_LINE1, L"a");
    SetText(IDC_LBTRXEND1_LINE2, L"b");
    SetText(IDC_LBTRXEND1_LINE3, L"c");
    Click(IDC_LBTRXEND1_SEND);
    Step(false);
    SetText(IDC_LBTRXEND1_LINE1, L"x");
    SetText(IDC_LBTRXEND1_LINE2, L"y");
    SetText(IDC_LBTRXEND1_LINE3, L"z");
    Click(IDC_LBTRXEND1_SEND);
    ASSERT_EQ(s_sent.size(), 2u);
    EXPECT_EQ(s_sent[0].head[0], 3);
    EXPECT_EQ(s_sent[0].lines, (Strings{"a", "b", "c"}));
    EXPECT_EQ(s_sent[1].head[0], 2);
    EXPECT_EQ(s_sent[1].lines, (Strings{"x", "y", "c"}));
}

TEST_F(TransactionEndTest, RefusalsAreReportedUnderTheirTitlesAndChangeNothing) {
    // One scripted value serves both sends below: the fake goes on returning the last result it
    // was given.
    DeviceFake::Instance().Script("LBTRXEND1", {-12});
    DeviceFake::Instance().Script("LBTREXITCAN", {-4});
    SetCheck(IDC_LBTRXEND1_PAID_ON, true);
    SetText(IDC_LBTRXEND1_PAID, L"20");
    Click(IDC_LBTRXEND1_SEND);
    Click(IDC_LBTRXEND1_SEND);
    SetText(IDC_LBTRXEND1_REGISTER_NO, L"");
    SetText(IDC_LBTRXEND1_CASHIER, L"Żaneta");
    Click(IDC_LBTRXEND1_CANCEL_TRANSACTION);

    EXPECT_EQ(DeviceFake::Instance().Names(),
              (Strings{"LBTRXEND1", "ErrorMessage", "LBTRXEND1", "ErrorMessage", "LBTREXITCAN", "ErrorMessage"}));
    EXPECT_EQ(DeviceFake::Instance().ErrorReports(), (Strings{"LBTRXEND1 ! -12", "LBTRXEND1 ! -12", "LBTREXITCAN ! -4"}));
    // Register and cashier are read at the click, so the new texts arrive. The literal is split
    // because a hex escape swallows every hex digit after it, and the "a" of "aneta" is one.
    EXPECT_EQ(DeviceFake::Instance().CallsOf("LBTREXITCAN")[0].args, (Strings{"", "\xAF" "aneta"}));
    ASSERT_EQ(s_sent.size(), 2u);
    // The retry carries the same record, so the refusal altered nothing that is sent.
    EXPECT_EQ(s_sent[0], s_sent[1]);
    EXPECT_EQ(s_sent[0].paid, "0:20");
    // Everything stays as it was, the dialog included.
    EXPECT_EQ(OpenDialog(IDM_TRANSACTION_END), dialog);
    EXPECT_EQ(Rows(IDC_LBTRXEND1_PAYMENTS), 2);
    EXPECT_TRUE(Checked(IDC_LBTRXEND1_PAID_ON));
    EXPECT_EQ(Text(IDC_LBTRXEND1_PAID), L"20");
    EXPECT_EQ(Text(IDC_LBTRXEND1_CASHIER), L"Żaneta");
    EXPECT_TRUE(boxes.Boxes().empty());
}

// Cancelling takes the register and cashier from the same fields as a send, but sends no record. A
// single logged call means that no ErrorMessage followed, and the dialog stays open.
TEST_F(TransactionEndTest, CancellingTheReceiptSendsRegisterAndCashierAndSucceedsSilently) {
    Click(IDC_LBTRXEND1_CANCEL_TRANSACTION);
    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_EQ(Calls()[0].name, "LBTREXITCAN");
    EXPECT_EQ(Calls()[0].args, (Strings{"Kasa 1", "Kasjer 1"}));
    EXPECT_TRUE(s_sent.empty());
    EXPECT_NE(app.DialogSlot<CLBTRXEND1dialog>(), nullptr);
}

TEST_F(TransactionEndTest, EnterInAFieldAndEscCloseWithoutSendingAndTheNextOpeningStartsFresh) {
    for (const WPARAM key : {VK_RETURN, VK_ESCAPE}) {
        SCOPED_TRACE(key);
        SetText(IDC_LBTRXEND1_TOTAL, L"99");
        // One text and one list are changed, so the next opening shows that both are built anew
        // from the defaults.
        Click(IDC_LBTRXEND1_PAYMENT_REMOVE);
        ::SetFocus(Item(IDC_LBTRXEND1_TOTAL));
        PressKey(app, Item(IDC_LBTRXEND1_TOTAL), key);
        EXPECT_EQ(app.DialogSlot<CLBTRXEND1dialog>(), nullptr);
        EXPECT_FALSE(::IsWindow(dialog));
        // The Escape pass and the click on IDC_CLOSE after the loop both need an open dialog.
        ASSERT_NE(Open(IDM_TRANSACTION_END), nullptr);
        EXPECT_EQ(Text(IDC_LBTRXEND1_TOTAL), L"12");
        EXPECT_EQ(Rows(IDC_LBTRXEND1_PAYMENTS), 2);
    }
    Click(IDC_CLOSE);
    EXPECT_EQ(app.DialogSlot<CLBTRXEND1dialog>(), nullptr);
    EXPECT_TRUE(Calls().empty());
}

}  // namespace
