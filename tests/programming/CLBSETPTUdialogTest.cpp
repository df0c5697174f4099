/*
 * Drives the VAT rates dialog and checks the record it hands to LBSETPTU, and the date it takes
 * from the printer's clock through LBSENDCK. SetUp replaces both functions in the device table:
 * one copies the record into s_sent, the other answers from s_clock, and both take their result
 * from the DeviceFake. The dialog reads the clock as it opens, so a test sets s_clock or scripts a
 * failure first and calls OpenRates afterwards. The other tests then change the controls, press
 * send and compare the latest SentRecord.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "device/DeviceFunctionTable.h"
#include "programming/CLBSETPTUdialog.h"
#include "resources/resource.h"
#include "support/DeviceFake.h"
#include "support/MainFrameFixture.h"
#include "support/MessagePump.h"
#include "support/DemoAppSeam.h"

namespace {

struct Row {
    int label;
    int exempt;
    int rate;
};
// The index is the rate's position in the record: 0 is A and 6 is G. Tests use the same index for
// the controls here and for SentRecord::rates, so the order must not change.
constexpr Row kRows[] = {
    {IDC_LBSETPTU_LABEL_A, IDC_LBSETPTU_EXEMPT_A, IDC_LBSETPTU_RATE_A}, {IDC_LBSETPTU_LABEL_B, IDC_LBSETPTU_EXEMPT_B, IDC_LBSETPTU_RATE_B},
    {IDC_LBSETPTU_LABEL_C, IDC_LBSETPTU_EXEMPT_C, IDC_LBSETPTU_RATE_C}, {IDC_LBSETPTU_LABEL_D, IDC_LBSETPTU_EXEMPT_D, IDC_LBSETPTU_RATE_D},
    {IDC_LBSETPTU_LABEL_E, IDC_LBSETPTU_EXEMPT_E, IDC_LBSETPTU_RATE_E}, {IDC_LBSETPTU_LABEL_F, IDC_LBSETPTU_EXEMPT_F, IDC_LBSETPTU_RATE_F},
    {IDC_LBSETPTU_LABEL_G, IDC_LBSETPTU_EXEMPT_G, IDC_LBSETPTU_RATE_G},
};

// The record as LBSETPTU saw it during the call, texts copied.
struct SentRecord {
    std::array<std::uint8_t, 5> head;   // count, dateFlag, year, month, day
    std::array<std::string, 7> rates;
    bool reservedAllZero;
    std::string registerNo;
    std::string cashier;
};
// These two variables lie outside the fixture because the replacement lambdas capture nothing and
// cannot reach its members. They outlive a test, so SetUp has to put them back.
std::vector<SentRecord> s_sent;

// The printer's clock as LBSENDCK reports it.
LBSENDCK_PARAMS s_clock{};

// The fields not named here, time of day included, stay zero.
SYSTEMTIME Date(int year, int month, int day) {
    SYSTEMTIME date{};
    date.wYear = static_cast<WORD>(year);
    date.wMonth = static_cast<WORD>(month);
    date.wDay = static_cast<WORD>(day);
    return date;
}

}  // namespace

class CLBSETPTUdialogTest : public MainFrameFixture {
protected:
    void SetUp() override {
        s_sent.clear();
        // The year is a single byte, so 26, 12, 15 stands for 15 December 2026. It must be set
        // before the dialog opens.
        s_clock = LBSENDCK_PARAMS{26, 12, 15, {}};
        MainFrameFixture::SetUp();
        DemoAppSeam::Device(app).LBSETPTU = [](LBSETPTU_PARAMS* params) {
            SentRecord sent{};
            // The first five bytes are taken by position and not by field name, so a change in the
            // order or size of the record's leading fields makes the tests fail.
            std::memcpy(sent.head.data(), params, sent.head.size());
            sent.reservedAllZero = true;
            for (std::size_t i = 0; i < sent.rates.size(); ++i) {
                sent.rates[i] = TextArgument(params->rates[i].text);
                // One entry with a nonzero reserved field is enough to turn the flag false for the
                // whole record.
                sent.reservedAllZero = sent.reservedAllZero && params->rates[i].reserved == 0;
            }
            sent.registerNo = TextArgument(params->registerNo);
            sent.cashier = TextArgument(params->cashier);
            s_sent.push_back(sent);
            return DeviceFake::Instance().Record("LBSETPTU");
        };
        DemoAppSeam::Device(app).LBSENDCK = [](LBSENDCK_PARAMS* clock) {
            const int result = DeviceFake::Instance().Record("LBSENDCK");
            // The caller's record is written only on success, so after a scripted error the dialog
            // gets nothing it could take for a date.
            if (result == 0) *clock = s_clock;
            return result;
        };
    }

    // Opening is kept out of SetUp because some tests must change the clock or its result before
    // the dialog reads it.
    void OpenRates() { ASSERT_NE(Open(IDM_VAT_RATES), nullptr); }

    // A real press on the up-down's upper (up) or lower (down) arrow.
    void Step(bool up) {
        const HWND spin = Item(IDC_LBSETPTU_COUNT_SPIN);
        RECT rect{};
        ::GetClientRect(spin, &rect);
        // The arrows lie one above the other, so the press goes to a quarter or three quarters of
        // the height: in a control 20 pixels high, y is 5 for up and 15 for down.
        const LPARAM point = MAKELPARAM(rect.right / 2, up ? rect.bottom / 4 : rect.bottom * 3 / 4);
        ::PostMessageW(spin, WM_LBUTTONDOWN, MK_LBUTTON, point);
        ::PostMessageW(spin, WM_LBUTTONUP, 0, point);
        PumpMessages(app);
    }
    void StepTo(int count) {
        // Going from 7 to 3 takes four presses down. The limit of ten exceeds the six steps
        // between 1 and 7, and ends the loop if the arrows have no effect.
        for (int i = 0; i < 10 && Count() != count; ++i) Step(Count() < count);
        ASSERT_EQ(Count(), count);
    }
    // The number is read from the edit as the user sees it; std::stoi throws if the edit is empty.
    int Count() const { return std::stoi(Text(IDC_LBSETPTU_COUNT)); }

    SYSTEMTIME PickerDate() const {
        SYSTEMTIME date{};
        // A fatal ASSERT cannot be used here, since it returns without a value and this method has
        // to return one.
        EXPECT_EQ(::SendMessageW(Item(IDC_LBSETPTU_DATE), DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&date)), GDT_VALID);
        return date;
    }
    void SetPickerDate(const SYSTEMTIME& date) const {
        ASSERT_TRUE(::SendMessageW(Item(IDC_LBSETPTU_DATE), DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&date)));
    }

    // Rows A up to the n-th usable (their edits as the exempt boxes say), the rest all disabled.
    void ExpectRowsInUse(int n) const {
        // With n = 3, rows 0 to 2 must be enabled and rows 3 to 6 disabled. Whether a rate edit is
        // open also depends on its exempt box, which is read from the dialog, so this checks that
        // the controls agree and not which boxes are ticked.
        for (int row = 0; row < 7; ++row) {
            SCOPED_TRACE(testing::Message() << "row " << static_cast<char>('A' + row));
            const bool inUse = row < n;
            EXPECT_EQ(Enabled(kRows[row].label), inUse);
            EXPECT_EQ(Enabled(kRows[row].exempt), inUse);
            EXPECT_EQ(Enabled(kRows[row].rate), inUse && !Checked(kRows[row].exempt));
        }
    }

    // Needs at least one recorded call, since back() on an empty vector is undefined.
    const SentRecord& LastSent() const { return s_sent.back(); }
};

TEST_F(CLBSETPTUdialogTest, OpensWithTheDefaultRatesAndThePrintersDate) {
    OpenRates();
    EXPECT_EQ(Count(), 7);
    const wchar_t* rates[] = {L"7.00", L"8.00", L"9.00", L"10.00", L"11.00", L"", L""};
    for (int row = 0; row < 7; ++row) {
        EXPECT_EQ(Text(kRows[row].rate), rates[row]);
        // Rows 5 and 6, that is F and G, start exempt, which is why their texts are empty.
        EXPECT_EQ(Checked(kRows[row].exempt), row >= 5);
    }
    ExpectRowsInUse(7);
    // F is in use and yet its edit is closed, because of its exempt box. The check above takes the
    // box state from the dialog, so this fixed expectation is needed as well.
    EXPECT_FALSE(Enabled(IDC_LBSETPTU_RATE_F));
    EXPECT_EQ(Text(IDC_LBSETPTU_REGISTER_NO), L"kas1");
    EXPECT_EQ(Text(IDC_LBSETPTU_CASHIER), L"kasjer2");
    EXPECT_TRUE(Checked(IDC_LBSETPTU_REGISTER_ON));
    EXPECT_TRUE(Checked(IDC_LBSETPTU_DATE_ON));
    EXPECT_TRUE(Enabled(IDC_LBSETPTU_DATE));
    EXPECT_TRUE(Enabled(IDC_LBSETPTU_DATE_GROUP));
    const SYSTEMTIME date = PickerDate();
    EXPECT_EQ(date.wYear, 2026);
    EXPECT_EQ(date.wMonth, 12);
    EXPECT_EQ(date.wDay, 15);
    EXPECT_FALSE(Enabled(IDCANCEL));
    EXPECT_FALSE(::IsWindowVisible(Item(IDCANCEL)));
    // Opening asks for the clock once and sends no rates.
    EXPECT_EQ(DeviceFake::Instance().Names(), std::vector<std::string>{"LBSENDCK"});
}

TEST_F(CLBSETPTUdialogTest, PrintersYearByteTakesItsCentury) {
    struct Case {
        std::uint8_t byte;
        WORD year;
    };
    // The four values lie on both sides of the change of century: 0 to 49 belong to 2000 to 2049,
    // and 50 to 99 to 1950 to 1999.
    for (const Case& c : {Case{0, 2000}, Case{49, 2049}, Case{50, 1950}, Case{99, 1999}}) {
        SCOPED_TRACE(static_cast<int>(c.byte));
        s_clock = LBSENDCK_PARAMS{c.byte, 2, 28, {}};
        OpenRates();
        EXPECT_EQ(PickerDate().wYear, c.year);
        EXPECT_EQ(PickerDate().wDay, 28);
        // The dialog is closed so that the next case opens it anew and reads the changed clock.
        Click(IDC_CLOSE);
    }
}

TEST_F(CLBSETPTUdialogTest, SendsTheDefaults) {
    OpenRates();
    Click(IDC_LBSETPTU_SEND);
    ASSERT_EQ(s_sent.size(), 1u);
    // Seven rates, date flag on, then 2026-12-15 with the year reduced to 26.
    EXPECT_EQ(LastSent().head, (std::array<std::uint8_t, 5>{7, 1, 26, 12, 15}));
    // F and G are exempt and go out as the marker "100", not as their empty edits.
    EXPECT_EQ(LastSent().rates, (std::array<std::string, 7>{"7.00", "8.00", "9.00", "10.00", "11.00", "100", "100"}));
    EXPECT_TRUE(LastSent().reservedAllZero);
    EXPECT_EQ(LastSent().registerNo, "kas1");
    EXPECT_EQ(LastSent().cashier, "kasjer2");
    EXPECT_TRUE(ErrorReports().empty());
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(CLBSETPTUdialogTest, CountEnablesTheRowsAndLimitsTheEntriesSent) {
    OpenRates();
    StepTo(3);
    ExpectRowsInUse(3);
    Click(IDC_LBSETPTU_SEND);
    EXPECT_EQ(LastSent().head[0], 3);
    // D to G are not sent, whatever their boxes show.
    EXPECT_EQ(LastSent().rates, (std::array<std::string, 7>{"7.00", "8.00", "9.00", "<null>", "<null>", "<null>", "<null>"}));
    // Lowering the count closes row D but leaves its text, so raising the count again brings the
    // rate back.
    EXPECT_EQ(Text(IDC_LBSETPTU_RATE_D), L"10.00");

    StepTo(1);
    Step(false);   // past the lower end: nothing changes
    EXPECT_EQ(Count(), 1);
    ExpectRowsInUse(1);
    Click(kRows[0].exempt);
    Click(IDC_LBSETPTU_SEND);
    EXPECT_EQ(LastSent().head[0], 1);
    EXPECT_EQ(LastSent().rates, (std::array<std::string, 7>{"100", "<null>", "<null>", "<null>", "<null>", "<null>", "<null>"}));

    StepTo(7);
    Step(true);    // past the upper end: nothing changes
    EXPECT_EQ(Count(), 7);
    ExpectRowsInUse(7);
    // A was made exempt while the count was 1, and its box keeps that state when the count returns
    // to 7.
    EXPECT_FALSE(Enabled(IDC_LBSETPTU_RATE_A));
}

TEST_F(CLBSETPTUdialogTest, ExemptBoxSwitchesTheRateEditAndSendsTheMarkerInsteadOfItsText) {
    OpenRates();
    Click(kRows[1].exempt);   // B exempt: its text stays but is not sent
    Click(kRows[5].exempt);   // F no longer exempt, its edit empty
    EXPECT_FALSE(Enabled(kRows[1].rate));
    EXPECT_TRUE(Enabled(kRows[5].rate));
    SetText(kRows[2].rate, L"23,5 %");
    Click(IDC_LBSETPTU_SEND);
    EXPECT_EQ(Text(kRows[1].rate), L"8.00");
    // "23,5 %" goes out exactly as typed, since the dialog does not check a rate's form. F is in
    // use with an empty edit and so sends an empty text, while rows beyond the count send null.
    EXPECT_EQ(LastSent().rates, (std::array<std::string, 7>{"7.00", "100", "23,5 %", "10.00", "11.00", "", "100"}));
}

TEST_F(CLBSETPTUdialogTest, SendsOnlyDatesThatTheYearByteCanHold) {
    OpenRates();
    struct Case {
        SYSTEMTIME date;
        bool sent;
        std::array<std::uint8_t, 3> bytes;
    };
    // The accepted dates are the first and last days of both centuries' halves, and the refused
    // ones lie a day outside the range. Bytes are left empty for refused dates because they are
    // not compared.
    const Case cases[] = {
        {Date(1999, 12, 31), true, {99, 12, 31}}, {Date(2000, 1, 1), true, {0, 1, 1}},  {Date(1950, 1, 1), true, {50, 1, 1}},
        {Date(2049, 12, 31), true, {49, 12, 31}}, {Date(1949, 12, 31), false, {}},        {Date(2050, 1, 1), false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date.wYear);
        // Both lists are emptied so that the sizes checked below count this case alone.
        s_sent.clear();
        boxes.Clear();
        SetPickerDate(c.date);
        Click(IDC_LBSETPTU_SEND);
        if (c.sent) {
            ASSERT_EQ(s_sent.size(), 1u);
            EXPECT_EQ(LastSent().head[1], 1);
            EXPECT_EQ((std::array<std::uint8_t, 3>{LastSent().head[2], LastSent().head[3], LastSent().head[4]}), c.bytes);
            EXPECT_TRUE(boxes.Boxes().empty());
        } else {
            EXPECT_TRUE(s_sent.empty());
            ASSERT_EQ(boxes.Boxes().size(), 1u);
            EXPECT_EQ(boxes.Boxes()[0].text, L"Data powinna być z zakresu <1950,2049>");
            EXPECT_EQ(boxes.Boxes()[0].caption, L"Ostrzeżenie !");
            EXPECT_EQ(boxes.Boxes()[0].owner, nullptr);
        }
    }
    EXPECT_EQ(PickerDate().wYear, 2050);   // the refused date stays for the operator to correct

    // Switched off, the date is neither checked nor sent; its bytes keep the last sent date.
    Click(IDC_LBSETPTU_DATE_ON);
    EXPECT_FALSE(Enabled(IDC_LBSETPTU_DATE));
    EXPECT_FALSE(Enabled(IDC_LBSETPTU_DATE_GROUP));
    EXPECT_TRUE(Enabled(IDC_LBSETPTU_DATE_ON));
    boxes.Clear();
    Click(IDC_LBSETPTU_SEND);
    ASSERT_FALSE(s_sent.empty());
    // The last date accepted was 2049-12-31, so its bytes 49, 12, 31 remain although 1949 and 2050
    // were tried afterwards. Flag 0 marks them as not in use, and the 2050 still in the picker
    // raises no warning.
    EXPECT_EQ(LastSent().head, (std::array<std::uint8_t, 5>{7, 0, 49, 12, 31}));
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(CLBSETPTUdialogTest, RegisterGroupSwitchedOffSendsNullPointers) {
    OpenRates();
    SetText(IDC_LBSETPTU_CASHIER, L"");
    Click(IDC_LBSETPTU_SEND);
    // While the group is on, a blank cashier is an empty text; null is sent only after the group
    // is switched off.
    EXPECT_EQ(LastSent().cashier, "");

    Click(IDC_LBSETPTU_REGISTER_ON);
    for (const int id : {IDC_LBSETPTU_REGISTER_GROUP, IDC_LBSETPTU_REGISTER_NO, IDC_LBSETPTU_CASHIER,
                         IDC_LBSETPTU_REGISTER_NO_LABEL, IDC_LBSETPTU_CASHIER_LABEL})
        EXPECT_FALSE(Enabled(id)) << id;
    Click(IDC_LBSETPTU_SEND);
    EXPECT_EQ(LastSent().registerNo, "<null>");
    EXPECT_EQ(LastSent().cashier, "<null>");
}

TEST_F(CLBSETPTUdialogTest, ClockReadFailureSwitchesTheDateOffAndKeepsTheOtherDefaults) {
    // This has to be scripted before OpenRates, because the clock is read during opening.
    DeviceFake::Instance().Script("LBSENDCK", {-5});
    SYSTEMTIME today{};
    ::GetLocalTime(&today);
    OpenRates();
    EXPECT_EQ(ErrorReports(), std::vector<std::string>{"LBSENDCK ! -5"});
    EXPECT_FALSE(Checked(IDC_LBSETPTU_DATE_ON));
    EXPECT_FALSE(Enabled(IDC_LBSETPTU_DATE));
    EXPECT_FALSE(Enabled(IDC_LBSETPTU_DATE_GROUP));
    // With no date from the printer, the picker shows the computer's current date.
    EXPECT_EQ(PickerDate().wYear, today.wYear);
    EXPECT_EQ(Count(), 7);
    EXPECT_EQ(Text(IDC_LBSETPTU_RATE_E), L"11.00");
    EXPECT_EQ(Text(IDC_LBSETPTU_REGISTER_NO), L"kas1");
    Click(IDC_LBSETPTU_SEND);
    EXPECT_EQ(LastSent().head[1], 0);

    // The defaults read the clock again; now it answers.
    DeviceFake::Instance().Script("LBSENDCK", {0});
    // The count and rate A are changed first, so that the defaults button has something to undo.
    StepTo(2);
    SetText(IDC_LBSETPTU_RATE_A, L"5");
    Click(IDC_LBSETPTU_DEFAULTS);
    // One call came from opening the dialog and one from the defaults button.
    EXPECT_EQ(DeviceFake::Instance().CallsOf("LBSENDCK").size(), 2u);
    EXPECT_TRUE(Checked(IDC_LBSETPTU_DATE_ON));
    EXPECT_TRUE(Enabled(IDC_LBSETPTU_DATE));
    EXPECT_EQ(PickerDate().wYear, 2026);
    EXPECT_EQ(Count(), 7);
    ExpectRowsInUse(7);
    EXPECT_EQ(Text(IDC_LBSETPTU_RATE_A), L"7.00");
}

TEST_F(CLBSETPTUdialogTest, LibraryErrorIsReportedUnderItsTitleAndTheDialogKeepsItsContents) {
    DeviceFake::Instance().Script("LBSETPTU", {-12});
    OpenRates();
    SetText(IDC_LBSETPTU_RATE_A, L"5.00");
    Click(IDC_LBSETPTU_SEND);
    EXPECT_EQ(ErrorReports(), std::vector<std::string>{"LBSETPTU ! -12"});
    EXPECT_EQ(Text(IDC_LBSETPTU_RATE_A), L"5.00");
    EXPECT_NE(app.DialogSlot<CLBSETPTUdialog>(), nullptr);
    EXPECT_TRUE(boxes.Boxes().empty());
}
