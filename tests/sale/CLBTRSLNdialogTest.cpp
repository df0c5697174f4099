/*
 * Checks the dialog that adds sale lines: each click on add puts a row in the list and sends the
 * same line to the printer library as a record. The tests compare both sides, the row texts
 * through ListRow() and the recorded arguments through LastArgs(), since the two differ on
 * purpose: the row shows what was typed, the record what it was turned into. Line numbers run on
 * from row to row until the defaults button empties the list, and the command set switch picks
 * which library function takes the record.
 */
#include <windows.h>
#include <commctrl.h>

#include "resources/resource.h"
#include "sale/SaleFixture.h"
#include "support/MessagePump.h"
#include "support/DemoAppSeam.h"

namespace {

using Args = std::vector<std::string>;
using Row = std::vector<std::wstring>;

// The record of the default texts, line number and discount fields apart.
Args DefaultLine(const std::string& lineNo, const std::string& kind = "0", const std::string& value = "0:0") {
    // The order is line number, discount kind, name, quantity, rate, price, gross, discount value.
    // Kind "0" with value "0:0" is a line without discount; DefaultLine("3", "1", "0:1.50") is the
    // third line with kind 1 and the value 1.50.
    return {lineNo, kind, "towar1", "0:10", "A", "0:1.20", "0:12", value};
}

class TransactionLineTest : public SaleFixture {
protected:
    void SetUp() override {
        SaleFixture::SetUp();
        ASSERT_NE(Open(IDM_TRANSACTION_LINE), nullptr);
        m_list = ::GetDlgItem(dialog, IDC_LBTRSLN_LINES);
    }
    int RowCount() const { return ListRowCount(IDC_LBTRSLN_LINES); }
    Row ListRow(int row) const { return ListRowTexts(IDC_LBTRSLN_LINES, row, 8); }
    // Clicks only when the state differs, because a click toggles the box. A real click also makes
    // the dialog enable or disable the discount fields.
    void SetDiscount(bool on) const {
        if (Checked(IDC_LBTRSLN_DISCOUNT) != on) Click(IDC_LBTRSLN_DISCOUNT);
    }
    // Without any call the result is empty, so a comparison fails cleanly instead of reading the
    // back of an empty vector.
    Args LastArgs() const { return Calls().empty() ? Args{} : Calls().back().args; }

    // Belongs to the dialog opened in SetUp(); once a test closes that dialog the handle is stale.
    // The row helpers go by control id instead.
    HWND m_list = nullptr;
};

TEST_F(TransactionLineTest, OpensWithTheDefaultsAnEmptyListAndMeasuredColumns) {
    EXPECT_EQ(Text(IDC_LBTRSLN_NAME), L"towar1");
    EXPECT_EQ(Text(IDC_LBTRSLN_QUANTITY), L"10");
    EXPECT_EQ(Text(IDC_LBTRSLN_PTU), L"A");
    EXPECT_EQ(Text(IDC_LBTRSLN_PRICE), L"1.20");
    EXPECT_EQ(Text(IDC_LBTRSLN_GROSS), L"12");
    EXPECT_EQ(Text(IDC_LBTRSLN_DISCOUNT_KIND), L"Rab. %");
    EXPECT_EQ(Text(IDC_LBTRSLN_DISCOUNT_VALUE), L"");
    EXPECT_FALSE(Checked(IDC_LBTRSLN_DISCOUNT));
    for (const int id : {IDC_LBTRSLN_DISCOUNT_GROUP, IDC_LBTRSLN_DISCOUNT_KIND_LABEL, IDC_LBTRSLN_DISCOUNT_KIND,
                         IDC_LBTRSLN_DISCOUNT_VALUE_LABEL, IDC_LBTRSLN_DISCOUNT_VALUE})
        EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_TRUE(Enabled(IDC_LBTRSLN_ADD));
    for (const int id : {IDC_LBTRSLN_REMOVE, IDC_LBTRSLN_SEND, IDCANCEL}) {
        EXPECT_FALSE(Visible(id)) << id;
        // The disabled IDCANCEL is also what keeps Enter and Esc from closing this dialog.
        EXPECT_FALSE(Enabled(id)) << id;
    }
    EXPECT_EQ(RowCount(), 0);

    const wchar_t* headings[] = {L"Nr.", L"Nazwa", L"Ilość", L"Ptu", L"Cena", L"Brutto", L"Rab. rodz.", L"Rab. wart."};
    // The strings that set the column widths, in the order of the headings. They are wider than
    // the headings themselves, and the list measures them in its own font, so the expected widths
    // follow the DPI of the run.
    const wchar_t* templates[] = {L"__Nr__",     L"___Nazwa__", L"__Ilość_",     L"_Ptu_",
                                  L"__Cena__",   L"__Brutto__", L"_Rab. rodz._", L"_Rab. wart._"};
    for (int column = 0; column < 8; ++column) {
        SCOPED_TRACE(column);
        wchar_t heading[32] = L"";
        LVCOLUMNW info{};
        // Only the members named in the mask are filled in, so text, width and alignment must all
        // be asked for.
        info.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
        info.pszText = heading;
        info.cchTextMax = 32;
        ASSERT_TRUE(::SendMessageW(m_list, LVM_GETCOLUMNW, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&info)));
        EXPECT_STREQ(heading, headings[column]);
        const auto measured = ::SendMessageW(m_list, LVM_GETSTRINGWIDTHW, 0, reinterpret_cast<LPARAM>(templates[column]));
        // LVM_GETSTRINGWIDTHW returns 0 on failure; without this check a column of width 0 would
        // pass the comparison below.
        EXPECT_GT(measured, 0);
        EXPECT_EQ(info.cx, measured);
        if (column > 0) {   // the first column of a list view is always left-aligned
            EXPECT_EQ(info.fmt & LVCFMT_JUSTIFYMASK, LVCFMT_RIGHT);
        }
    }
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(TransactionLineTest, AddShowsTheRowSendsItNumbersOnAndDefaultsStartAgainAtOne) {
    Click(IDC_LBTRSLN_ADD);
    ASSERT_EQ(RowCount(), 1);
    EXPECT_EQ(ListRow(0), (Row{L"1", L"towar1", L"10", L"A", L"1.20", L"12", L"", L""}));
    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_EQ(Calls()[0].name, "LBTRSLN");
    EXPECT_EQ(Calls()[0].args, DefaultLine("1"));

    Click(IDC_LBTRSLN_ADD);
    EXPECT_EQ(RowCount(), 2);
    EXPECT_EQ(ListRow(1)[0], L"2");
    EXPECT_EQ(LastArgs(), DefaultLine("2"));

    SetText(IDC_LBTRSLN_NAME, L"inny");
    Click(IDC_LBTRSLN_DEFAULTS);
    EXPECT_EQ(RowCount(), 0);
    EXPECT_EQ(Text(IDC_LBTRSLN_NAME), L"towar1");
    Click(IDC_LBTRSLN_ADD);
    EXPECT_EQ(ListRow(0)[0], L"1");
    EXPECT_EQ(LastArgs(), DefaultLine("1"));
    // Three clicks on add, three calls: the defaults button sends nothing.
    EXPECT_EQ(Calls().size(), 3u);
}

TEST_F(TransactionLineTest, BothCommandSetsSendTheSameRecordAndReportUnderOneTitle) {
    struct Case {
        int newCommandSet;
        const char* function;
    };
    for (const Case& c : {Case{1, "LBTRSLN"}, Case{0, "O_LBTRSLN"}}) {
        SCOPED_TRACE(c.function);
        ResetCalls();
        // The dialog is already open when the switch changes, so the function has to be chosen at
        // each send and not once at opening.
        DemoAppSeam::SetNewCommandSet(app, c.newCommandSet);
        // The single scripted result serves both sends below: the expected list has an
        // ErrorMessage after each of them.
        DeviceFake::Instance().Script(c.function, {-3});
        Click(IDC_LBTRSLN_DEFAULTS);
        Click(IDC_LBTRSLN_ADD);
        Click(IDC_LBTRSLN_ADD);
        const std::vector<std::string> expected{c.function, "ErrorMessage", c.function, "ErrorMessage"};
        ASSERT_EQ(DeviceFake::Instance().Names(), expected);
        EXPECT_EQ(Calls()[0].args, DefaultLine("1"));
        // The title is the same for O_LBTRSLN.
        EXPECT_EQ(Calls()[1].args, (Args{"LBTRSLN !", "-3"}));
        // The refused line stays in the list and its number is used up.
        EXPECT_EQ(Calls()[2].args, DefaultLine("2"));
        EXPECT_EQ(RowCount(), 2);
        EXPECT_EQ(Text(IDC_LBTRSLN_NAME), L"towar1");
    }
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(TransactionLineTest, DiscountKindAndValueFollowTheKindTextIgnoringCase) {
    struct Case {
        bool discount;
        const wchar_t* kind;
        const wchar_t* value;
        const char* sentKind;
        const char* sentValue;
    };
    // Three texts have a kind of their own, in upper or lower case: "Rab. %" gives 2, "Rab. kw." 1
    // and "Dopł. %" 4. Any other text that is not empty gives 3, so "cokolwiek" and "Dopł. kw. "
    // with a trailing space count like "Dopł. kw.". An empty kind, an empty value or a cleared box
    // gives 0 with the value "0:0".
    const Case cases[] = {
        {true, L"Rab. %", L"5", "2", "0:5"},
        {true, L"RAB. %", L"5", "2", "0:5"},
        {true, L"Rab. kw.", L"1.50", "1", "0:1.50"},
        {true, L"rab. kw.", L"1.50", "1", "0:1.50"},
        {true, L"Dopł. %", L"5", "4", "0:5"},
        {true, L"DOPŁ. %", L"5", "4", "0:5"},
        {true, L"Dopł. kw. ", L"2", "3", "0:2"},
        {true, L"Dopł. kw.", L"2", "3", "0:2"},
        {true, L"cokolwiek", L"2", "3", "0:2"},
        {true, L"Rab. %", L"", "0", "0:0"},
        {true, L"", L"5", "0", "0:0"},
        {false, L"Dopł. %", L"5", "0", "0:0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.discount << " " << testing::PrintToString(std::wstring(c.kind)) << " "
                                        << testing::PrintToString(std::wstring(c.value)));
        SetDiscount(true);
        SetText(IDC_LBTRSLN_DISCOUNT_KIND, c.kind);
        SetText(IDC_LBTRSLN_DISCOUNT_VALUE, c.value);
        // The box is on while the texts are set and takes the state of the case only here, so the
        // last case has texts in its disabled fields that must not be sent.
        SetDiscount(c.discount);
        EXPECT_EQ(Enabled(IDC_LBTRSLN_DISCOUNT_KIND), c.discount);
        EXPECT_EQ(Enabled(IDC_LBTRSLN_DISCOUNT_VALUE), c.discount);
        Click(IDC_LBTRSLN_ADD);
        const Row row = ListRow(RowCount() - 1);
        // The row shows the typed text even where the record has no discount: "Rab. %" with an
        // empty value is listed as typed but sent as kind 0.
        EXPECT_EQ(row[6], c.discount ? c.kind : L"");
        EXPECT_EQ(row[7], c.discount ? c.value : L"");
        // The list is not emptied between the cases, so the row count is also the number of the
        // line just sent: the third case expects "3".
        EXPECT_EQ(LastArgs(), DefaultLine(std::to_string(RowCount()), c.sentKind, c.sentValue));
        // Disabled, the controls keep their texts.
        EXPECT_EQ(Text(IDC_LBTRSLN_DISCOUNT_KIND), c.kind);
        EXPECT_EQ(Text(IDC_LBTRSLN_DISCOUNT_VALUE), c.value);
    }
}

TEST_F(TransactionLineTest, TextsTravelAsTypedInWindows1250AndAnEmptyRateIsZero) {
    SetText(IDC_LBTRSLN_NAME, L"Żółw zielony");
    SetText(IDC_LBTRSLN_QUANTITY, L"2,5");
    SetText(IDC_LBTRSLN_PTU, L"");
    SetText(IDC_LBTRSLN_PRICE, L"abc");
    SetText(IDC_LBTRSLN_GROSS, L"");
    Click(IDC_LBTRSLN_ADD);
    // The name arrives as single Windows-1250 bytes: AF is Ż, F3 is ó and B3 is ł. The empty rate
    // becomes a zero character, shown as "<0>", while the empty gross stays an empty text and
    // "abc" passes as a price unchecked.
    EXPECT_EQ(LastArgs(), (Args{"1", "0", "\xAF\xF3\xB3w zielony", "0:2,5", "<0>", "0:abc", "0:", "0:0"}));

    ::SendMessageW(::GetDlgItem(dialog, IDC_LBTRSLN_PTU), CB_SETCURSEL, 6, 0);
    Click(IDC_LBTRSLN_ADD);
    // Index 6 counts from zero, so the seventh entry of the rate list is G.
    EXPECT_EQ(LastArgs()[4], "G");
    SetText(IDC_LBTRSLN_PTU, L"b");
    Click(IDC_LBTRSLN_ADD);
    EXPECT_EQ(LastArgs()[4], "b");
    // A typed lower-case rate is not changed to a capital, neither in the record nor in the row.
    EXPECT_EQ(ListRow(2)[3], L"b");
}

TEST_F(TransactionLineTest, LineNumberKeepsCountingPast255AndTheRecordCarriesItsLow8Bits) {
    for (int line = 1; line <= 257; ++line) Click(IDC_LBTRSLN_ADD);
    ASSERT_EQ(RowCount(), 257);
    EXPECT_EQ(ListRow(256)[0], L"257");
    const auto calls = Calls();
    ASSERT_EQ(calls.size(), 257u);
    EXPECT_EQ(calls[254].args[0], "255");
    EXPECT_EQ(calls[255].args[0], "0");
    EXPECT_EQ(calls[256].args[0], "1");
}

TEST_F(TransactionLineTest, TheSentRecordStaysValidAfterTheDialogCloses) {
    // The kind is left at its default "Rab. %", which is why the record must hold kind 2 at the
    // end.
    SetDiscount(true);
    SetText(IDC_LBTRSLN_DISCOUNT_VALUE, L"7");
    Click(IDC_LBTRSLN_ADD);
    const LBTRSLN_PARAMS* record = LastLineRecord();
    ASSERT_NE(record, nullptr);
    Click(IDC_CLOSE);
    ASSERT_EQ(OpenDialog(IDM_TRANSACTION_LINE), nullptr);
    ASSERT_NE(Open(IDM_TRANSACTION_LINE), nullptr);
    // A long name in the new dialog, unlike the sent one, so that a record still tied to dialog
    // memory has a chance to show it.
    SetText(IDC_LBTRSLN_NAME, L"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx");
    EXPECT_STREQ(record->name, "towar1");
    EXPECT_STREQ(record->quantity.text, "10");
    EXPECT_STREQ(record->discountValue.text, "7");
    EXPECT_EQ(record->discountKind, 2);
}

TEST_F(TransactionLineTest, EnterAndEscDoNothing) {
    const HWND name = ::GetDlgItem(dialog, IDC_LBTRSLN_NAME);
    for (const WPARAM key : {VK_RETURN, VK_ESCAPE}) {
        ::SetFocus(name);
        PressKey(app, name, key);
        EXPECT_TRUE(::IsWindow(dialog)) << key;
    }
    // Enter in the name field must not press the add button: no record is sent and no row appears.
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(RowCount(), 0);
}

}  // namespace
