/*
 * Tests the fiscal memory reader from its controls to the device calls it makes, the tree it fills
 * and the warnings it shows. A test scripts records, clicks read, and compares the recorded calls
 * and the flattened tree with expected lines. Reading goes in two steps, positioning by number or
 * by date and then fetching records until the end marker arrives. The record queue and the call
 * log are shared by all the steps of a test, so loops refill the one and reset the other for each
 * case.
 */
#include <string>
#include <vector>

#include "resources/resource.h"
#include "status/FiscalMemoryFixture.h"
#include "support/MessagePump.h"

namespace {

class FiscalMemoryReaderTest : public FiscalMemoryFixture {
protected:
    void SetUp() override {
        FiscalMemoryFixture::SetUp();
        OpenReader();
    }
    // Picks the by-date mode first, since the pickers are disabled in the other one. The day comes
    // from the first argument and the time of day from the second; their other halves are not
    // sent.
    void ChooseByDate(const SYSTEMTIME& date, const SYSTEMTIME& time) const {
        Click(IDC_LBFSTRQ_BY_DATE);
        SetPicker(IDC_LBFSTRQ_DATE, date);
        SetPicker(IDC_LBFSTRQ_TIME, time);
    }
    // Fills the tree with one record, then forgets the calls that did it.
    void ReadOneRecord() {
        // Needs a start position the dialog accepts, because a refused read would leave the
        // scripted record in the queue. The filled tree lets a test tell a cleared tree from one
        // that was empty all along.
        ScriptRecords({kClear});
        Click(IDC_LBFSTRQ_READ);
        ASSERT_EQ(Tree(), kClearLines);
        DeviceFake::Instance().Reset();
    }

    // After the kind, date and time come three counters, here 7 receipts, 1 cancellation and 2
    // database changes. The first text is the cancellation total and the other seven are the
    // totalizers A to G, so "12.00" belongs to A.
    const ScriptedRecord kDaily{10, 2002, 6, 12, 21, 5, 9, 7, 1, 2,
                                {"3.50", "12.00", "0.00", "0.00", "0.00", "4.00", "0.00", "0.00"}};
    // For this kind the first two counters are shown as reason 1 and number 2, and the third is
    // not shown.
    const ScriptedRecord kClear{12, 2002, 6, 14, 10, 0, 0, 1, 2, 0, {}};
    const std::vector<std::wstring> kClearLines{L"2002-06-14 10:00:00  Zerowanie pamięci RAM", L"  Przyczyna: 1",
                                                L"  Numer: 2"};
};

TEST_F(FiscalMemoryReaderTest, OpensByNumberFromZeroAndTheRadiosSwitchTheFields) {
    EXPECT_TRUE(Checked(IDC_LBFSTRQ_BY_NUMBER));
    EXPECT_FALSE(Checked(IDC_LBFSTRQ_BY_DATE));
    EXPECT_EQ(Text(IDC_LBFSTRQ_NUMBER), L"0");
    // Esc stands for IDCANCEL in a dialog, so the button's state matters although nobody sees it.
    EXPECT_FALSE(::IsWindowVisible(Item(IDCANCEL)));
    EXPECT_FALSE(Enabled(IDCANCEL));
    struct Case { int click; bool byDate; };
    // Goes there, back and there again, so that each radio is also seen to undo what the other
    // did.
    for (const Case& c : {Case{IDC_LBFSTRQ_BY_DATE, true}, Case{IDC_LBFSTRQ_BY_NUMBER, false},
                          Case{IDC_LBFSTRQ_BY_DATE, true}}) {
        if (c.click) Click(c.click);
        EXPECT_EQ(Checked(IDC_LBFSTRQ_BY_DATE), c.byDate);
        EXPECT_EQ(Checked(IDC_LBFSTRQ_BY_NUMBER), !c.byDate);
        EXPECT_EQ(Enabled(IDC_LBFSTRQ_DATE), c.byDate);
        EXPECT_EQ(Enabled(IDC_LBFSTRQ_TIME), c.byDate);
        EXPECT_EQ(Enabled(IDC_LBFSTRQ_NUMBER), !c.byDate);
    }
    EXPECT_TRUE(CallLines().empty());
}

TEST_F(FiscalMemoryReaderTest, ReadsEveryKindInOrderAndSkipsUnknownKinds) {
    // Kinds 10 to 13 are shown and 14 is not. The last record carries a single text, which leaves
    // its seven totalizers null.
    ScriptRecords({kDaily,
                   {14, 2002, 6, 12, 22, 0, 0, 5, 5, 5, {"x"}},
                   {11, 2002, 6, 13, 9, 0, 0, 0, 0, 0, {"", "23.00", "8.00", "5.00", "0.00", "ZW", "--", "--"}},
                   kClear,
                   {13, 2002, 6, 14, 10, 30, 0, 0, 0, 0, {}},
                   {10, 2002, 6, 15, 22, 0, 0, 0, 0, 0, {"0.00"}}});
    Click(IDC_LBFSTRQ_READ);

    std::vector<std::string> expectedCalls{"LBFSTRQ26 0"};
    // Six records take six calls, and a seventh gets the end marker. The skipped kind costs a call
    // like the others.
    expectedCalls.insert(expectedCalls.end(), 7, "LBFSTRQ27");
    EXPECT_EQ(CallLines(), expectedCalls);
    // A daily report shows "Storno" twice, first the count and then the amount. The rate change
    // has an empty first text and starts its lines at the second, so A is 23.00.
    std::vector<std::wstring> expected{
        L"2002-06-12 21:05:09  Raport dobowy", L"  Liczniki", L"    Paragony: 7", L"    Storno: 1",
        L"    Zmiany bazy: 2", L"  Totalizery", L"    Storno: 3.50", L"    A: 12.00", L"    B: 0.00",
        L"    C: 0.00", L"    D: 0.00", L"    E: 4.00", L"    F: 0.00", L"    G: 0.00",
        L"2002-06-13 09:00:00  Zmiana stawek VAT", L"  A: 23.00", L"  B: 8.00", L"  C: 5.00", L"  D: 0.00",
        L"  E: ZW", L"  F: --", L"  G: --"};
    expected.insert(expected.end(), kClearLines.begin(), kClearLines.end());
    // Null totalizers still get their lines, with nothing after the colon.
    for (const wchar_t* line : {L"2002-06-14 10:30:00  Sprzedaż po zerowaniu RAM",
                                L"2002-06-15 22:00:00  Raport dobowy", L"  Liczniki", L"    Paragony: 0",
                                L"    Storno: 0", L"    Zmiany bazy: 0", L"  Totalizery", L"    Storno: 0.00",
                                L"    A: ", L"    B: ", L"    C: ", L"    D: ", L"    E: ", L"    F: ", L"    G: "})
        expected.push_back(line);
    EXPECT_EQ(Tree(), expected);
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(FiscalMemoryReaderTest, ByNumberPositionsOnlyWhenTheTextStartsWithANumber) {
    struct Case {
        const wchar_t* typed;
        std::vector<std::string> calls;
    };
    // Leading blanks and trailing letters are accepted, so " 7x" positions at 7, and a minus sign
    // is passed on. Text without a leading number skips the positioning call, and the read goes
    // straight to fetching.
    const Case cases[] = {
        {L"12", {"LBFSTRQ26 12", "LBFSTRQ27"}},
        {L" 7x", {"LBFSTRQ26 7", "LBFSTRQ27"}},
        {L"-3", {"LBFSTRQ26 -3", "LBFSTRQ27"}},
        {L"", {"LBFSTRQ27"}},
        {L"abc", {"LBFSTRQ27"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.typed)));
        ReadOneRecord();
        SetText(IDC_LBFSTRQ_NUMBER, c.typed);
        Click(IDC_LBFSTRQ_READ);
        // The queue is empty by now, so a single fetch ends the read.
        EXPECT_EQ(CallLines(), c.calls);
        EXPECT_TRUE(Tree().empty()) << "cleared before reading";
    }
}

TEST_F(FiscalMemoryReaderTest, ByDateSendsTheYearWithinItsCenturyAndRefusesOtherCenturies) {
    struct Case {
        SYSTEMTIME date;
        SYSTEMTIME time;
        const char* sent;   // null: the range warning and no call
    };
    // The year goes out as its last two digits: 1999 as 99, 2000 as 0 and 2049 as 49. The cases at
    // 1950 and 2049 are the outermost years accepted, and 1949 and 2050 the nearest ones refused.
    // The leading 0 is the reserved field.
    const Case cases[] = {
        {Moment(1999, 12, 31), Moment(2026, 1, 1, 23, 59, 59), "LBFSTRQ25 0 99 12 31 23 59 59"},
        {Moment(2000, 1, 1), Moment(2026, 1, 1, 0, 0, 0), "LBFSTRQ25 0 0 1 1 0 0 0"},
        {Moment(1950, 1, 1), Moment(2026, 1, 1, 12, 30, 5), "LBFSTRQ25 0 50 1 1 12 30 5"},
        {Moment(2049, 12, 31), Moment(2026, 1, 1, 8, 0, 1), "LBFSTRQ25 0 49 12 31 8 0 1"},
        {Moment(1949, 12, 31), Moment(2026, 1, 1, 23, 59, 59), nullptr},
        {Moment(2050, 1, 1), Moment(2026, 1, 1, 0, 0, 0), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date.wYear);
        ReadOneRecord();
        // Drops the warning of the case before, so that the count of one below belongs to this
        // case.
        boxes.Clear();
        ChooseByDate(c.date, c.time);
        Click(IDC_LBFSTRQ_READ);
        if (c.sent) {
            EXPECT_EQ(CallLines(), (std::vector<std::string>{c.sent, "LBFSTRQ27"}));
            EXPECT_TRUE(boxes.Boxes().empty());
            EXPECT_TRUE(Tree().empty());
        } else {
            EXPECT_TRUE(CallLines().empty());
            ASSERT_EQ(boxes.Boxes().size(), 1u);
            EXPECT_EQ(boxes.Boxes()[0].text, L"Data powinna być z zakresu <1950,2049>");
            EXPECT_EQ(boxes.Boxes()[0].caption, L"Ostrzeżenie !");
            EXPECT_EQ(boxes.Boxes()[0].owner, nullptr);
            EXPECT_EQ(Tree(), kClearLines) << "the tree stays";
        }
        // ReadOneRecord reads in whatever mode is set. With a refused date still chosen, the next
        // case would get a warning instead of its record.
        Click(IDC_LBFSTRQ_BY_NUMBER);
    }
}

TEST_F(FiscalMemoryReaderTest, LibraryErrorsAreReportedWithTheirTitlesAndStopTheRead) {
    struct Case {
        const char* failing;
        bool byDate;
        std::vector<std::string> calls;
        std::vector<std::wstring> tree;
    };
    // When positioning fails, no fetch follows and the old tree stays, so the tree is cleared
    // after positioning has succeeded.
    const Case cases[] = {
        {"LBFSTRQ26", false, {"LBFSTRQ26 0", "ErrorMessage LBFSTRQ26 ! -6"}, kClearLines},
        {"LBFSTRQ25", true, {"LBFSTRQ25 0 2 6 12 21 5 9", "ErrorMessage LBFSTRQ25 ! -29"}, kClearLines},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failing);
        ReadOneRecord();
        DeviceFake::Instance().Script(c.failing, {c.byDate ? -29 : -6});
        if (c.byDate) ChooseByDate(Moment(2002, 6, 12), Moment(2026, 1, 1, 21, 5, 9));
        Click(IDC_LBFSTRQ_READ);
        EXPECT_EQ(CallLines(), c.calls);
        EXPECT_EQ(Tree(), c.tree);
        Click(IDC_LBFSTRQ_BY_NUMBER);
    }

    // A read that fails on the way keeps the records read before it.
    ReadOneRecord();
    ScriptRecords({kClear, kClear, kClear});
    // One result for each call: two fetches succeed and the third fails, although a third record
    // is waiting. The tree then holds two records, six lines in all.
    DeviceFake::Instance().Script("LBFSTRQ27", {0, 0, -3});
    Click(IDC_LBFSTRQ_READ);
    EXPECT_EQ(CallLines(), (std::vector<std::string>{"LBFSTRQ26 0", "LBFSTRQ27", "LBFSTRQ27", "LBFSTRQ27",
                                                 "ErrorMessage LBFSTRQ27 ! -3"}));
    std::vector<std::wstring> two = kClearLines;
    two.insert(two.end(), kClearLines.begin(), kClearLines.end());
    EXPECT_EQ(Tree(), two);
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_NE(app.DialogSlot<CLBFSTRQdialog>(), nullptr);
    EXPECT_TRUE(::IsWindow(dialog));
}

TEST_F(FiscalMemoryReaderTest, AnEmptyMemoryClearsTheTreeAndSaysNothing) {
    ReadOneRecord();
    // The helper has used up its record, so this read meets the end marker at once.
    Click(IDC_LBFSTRQ_READ);
    EXPECT_EQ(CallLines(), (std::vector<std::string>{"LBFSTRQ26 0", "LBFSTRQ27"}));
    EXPECT_TRUE(Tree().empty());
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(FiscalMemoryReaderTest, EnterAndEscDoNotCloseIt) {
    const HWND edit = Item(IDC_LBFSTRQ_NUMBER);
    for (const WPARAM key : {VK_RETURN, VK_ESCAPE}) {
        ::SetFocus(edit);
        PressKey(app, edit, key);
        EXPECT_TRUE(::IsWindow(dialog)) << key;
    }
    // Enter must not start a read either.
    EXPECT_TRUE(CallLines().empty());
    Click(IDC_CLOSE);
    EXPECT_EQ(app.DialogSlot<CLBFSTRQdialog>(), nullptr);
}

}  // namespace
