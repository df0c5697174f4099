/*
 * Tests the long status dialog, which shows two device records, LBFSTRQ and LBFSTRQ24, after a
 * click on refresh. A test sets the answers the device fake will give, refreshes, and compares the
 * texts and check boxes with them. Each record is read and reported separately, so a failure of
 * one leaves the other's fields up to date. The answers persist between refreshes, while the call
 * log is reset wherever a test needs to see one refresh alone.
 */
#include <array>

#include "resources/resource.h"
#include "support/StatusReadFixture.h"

namespace {

// The three arrays of seven run from A to G, the same order as the texts in the records, so
// position i here is shown from position i there.
constexpr std::array<int, 7> kRates{IDC_LBFSTRQREP_RATE_A, IDC_LBFSTRQREP_RATE_B, IDC_LBFSTRQREP_RATE_C,
                                    IDC_LBFSTRQREP_RATE_D, IDC_LBFSTRQREP_RATE_E, IDC_LBFSTRQREP_RATE_F,
                                    IDC_LBFSTRQREP_RATE_G};
constexpr std::array<int, 7> kTotalizers{IDC_LBFSTRQREP_TOTALIZER_A, IDC_LBFSTRQREP_TOTALIZER_B,
                                         IDC_LBFSTRQREP_TOTALIZER_C, IDC_LBFSTRQREP_TOTALIZER_D,
                                         IDC_LBFSTRQREP_TOTALIZER_E, IDC_LBFSTRQREP_TOTALIZER_F,
                                         IDC_LBFSTRQREP_TOTALIZER_G};
constexpr std::array<int, 7> kReceiptTexts{IDC_LBFSTRQREP_RECEIPT_TEXT_A, IDC_LBFSTRQREP_RECEIPT_TEXT_B,
                                           IDC_LBFSTRQREP_RECEIPT_TEXT_C, IDC_LBFSTRQREP_RECEIPT_TEXT_D,
                                           IDC_LBFSTRQREP_RECEIPT_TEXT_E, IDC_LBFSTRQREP_RECEIPT_TEXT_F,
                                           IDC_LBFSTRQREP_RECEIPT_TEXT_G};
constexpr std::array<int, 9> kOtherFields{IDC_LBFSTRQREP_UNIQUE_NUMBER, IDC_LBFSTRQREP_CASH,
                                          IDC_LBFSTRQREP_RECEIPTS,      IDC_LBFSTRQREP_RAM_CLEARS,
                                          IDC_LBFSTRQREP_LAST_RECORD,   IDC_LBFSTRQREP_FISCALIZATION,
                                          IDC_LBFSTRQREP_DAILY_RECORDS, IDC_LBFSTRQREP_FREE_RECORDS,
                                          IDC_LBFSTRQREP_BLOCKED_GOODS};
// Fiskalny, Szkoleniowy, Aktywna, TRF, Błąd wykonania poprzedniej sekwencji.
constexpr std::array<int, 5> kFlags{IDC_LBFSTRQREP_FISCAL, IDC_LBFSTRQREP_TRAINING, IDC_LBFSTRQREP_ACTIVE,
                                    IDC_LBFSTRQREP_TRF, IDC_LBFSTRQREP_PREV_SEQ_ERROR};

class LongStatusTest : public StatusReadFixture {
protected:
    void SetUp() override {
        StatusReadFixture::SetUp();
        // A fatal failure in the base class returns from its own SetUp and not from this one, so
        // without this check the command would go to a half-prepared frame.
        if (HasFatalFailure()) return;
        ASSERT_NE(Open(IDM_LONG_STATUS), nullptr);
    }

    void Refresh() const { Click(IDC_LBFSTRQREP_REFRESH); }
    // Reads the boxes in the order of kFlags, with 1 for checked and 0 for unchecked, so a whole
    // row can be compared at once.
    std::array<int, 5> Flags() const {
        std::array<int, 5> states{};
        for (std::size_t i = 0; i < kFlags.size(); ++i)
            states[i] = static_cast<int>(::SendMessageW(Item(kFlags[i]), BM_GETCHECK, 0, 0));
        return states;
    }
    std::vector<std::wstring> Texts(const std::array<int, 7>& ids) const {
        std::vector<std::wstring> texts;
        for (const int id : ids) texts.push_back(Text(id));
        return texts;
    }

    // A printer in use: every text filled, Polish letters included.
    static void AnswerAFullStatus() {
        // Sets up what the next refresh will read and does not touch the dialog. The texts are
        // pointers to string constants, so they stay valid for as long as the test runs.
        LBFSTRQ_PARAMS& status = StatusAnswer();
        status.mode = 1;
        status.ramClears = 200;
        // This record holds the year in two digits, so 2 is shown as 2002. The summary below holds
        // its year in full.
        status.lastRecordYear = 2;
        status.lastRecordMonth = 6;
        status.lastRecordDay = 12;
        status.receipts = 1234;
        for (std::size_t i = 0; i < 7; ++i) {
            status.rateText[i] = kRateTexts[i];
            status.totalizerText[i] = kTotalizerTexts[i];
        }
        status.cash = "1234.50";
        // A hex escape takes in as many hex digits as follow it. The W ends the last one here; a
        // letter from A to F in its place would be swallowed.
        status.uniqueNumber = "\xAF\xD3\xA3W0001";   // "ŻÓŁW0001"
        LBFSTRQ24_PARAMS& summary = SummaryAnswer();
        summary.fiscalizationYear = 2002;
        summary.fiscalizationMonth = 3;
        summary.fiscalizationDay = 4;
        summary.dailyRecords = 57;
        summary.freeRecords = 1943;
        summary.blockedGoods = 2;
        for (std::size_t i = 0; i < 7; ++i) summary.receiptText[i] = kReceiptTextAnswers[i];
    }

    // The last entry is null to cover a text the device does not supply. It has to show as an
    // empty field, as do the two null receipt texts.
    static constexpr const char* kRateTexts[7] = {"23.00", "8.00", "5.00", "0.00", "ZW", "--", nullptr};
    static constexpr const char* kTotalizerTexts[7] = {"100.00", "20.00", "3.00", "0.00", "0.00", "0.00", "0.00"};
    static constexpr const char* kReceiptTextAnswers[7] = {"PTU A 23.00%", "PTU B 8.00%", "PTU C 5.00%", "PTU D 0.00%",
                                                           "SP.ZW.PTU",    nullptr,       nullptr};
    const std::vector<std::wstring> kShownRates{L"23.00", L"8.00", L"5.00", L"0.00", L"ZW", L"--", L""};
    const std::vector<std::wstring> kShownReceiptTexts{L"PTU A 23.00%", L"PTU B 8.00%", L"PTU C 5.00%", L"PTU D 0.00%",
                                                       L"SP.ZW.PTU",    L"",            L""};
};

TEST_F(LongStatusTest, OpensEmptyWithoutReadingAndItsBoxesDoNotTakeClicks) {
    EXPECT_TRUE(Names().empty());
    // Seven empty strings, one for each field from A to G.
    for (const auto* ids : {&kRates, &kTotalizers, &kReceiptTexts})
        EXPECT_EQ(Texts(*ids), std::vector<std::wstring>(7));
    for (const int id : kOtherFields) EXPECT_EQ(Text(id), L"") << id;
    EXPECT_EQ(Flags(), (std::array<int, 5>{}));
    EXPECT_FALSE(Visible(IDCANCEL));
    EXPECT_FALSE(Enabled(IDCANCEL));

    // The boxes only report the device's state, so a click must neither change them nor start a
    // read.
    for (const int id : kFlags) Click(id);
    EXPECT_EQ(Flags(), (std::array<int, 5>{}));
    EXPECT_TRUE(Names().empty());
}

TEST_F(LongStatusTest, ShowsEveryFieldOfBothRecords) {
    AnswerAFullStatus();
    Refresh();
    // The status is read before the summary, and one refresh reads each of them once.
    EXPECT_EQ(Names(), (std::vector<std::string>{"LBFSTRQ", "LBFSTRQ24"}));
    EXPECT_EQ(Texts(kRates), kShownRates);
    EXPECT_EQ(Texts(kTotalizers),
              (std::vector<std::wstring>{L"100.00", L"20.00", L"3.00", L"0.00", L"0.00", L"0.00", L"0.00"}));
    EXPECT_EQ(Texts(kReceiptTexts), kShownReceiptTexts);
    EXPECT_EQ(Text(IDC_LBFSTRQREP_UNIQUE_NUMBER), L"ŻÓŁW0001");
    EXPECT_EQ(Text(IDC_LBFSTRQREP_CASH), L"1234.50");
    EXPECT_EQ(Text(IDC_LBFSTRQREP_RECEIPTS), L"1234");
    EXPECT_EQ(Text(IDC_LBFSTRQREP_RAM_CLEARS), L"200");
    EXPECT_EQ(Text(IDC_LBFSTRQREP_LAST_RECORD), L"2002-06-12");
    EXPECT_EQ(Text(IDC_LBFSTRQREP_FISCALIZATION), L"2002-03-04");
    EXPECT_EQ(Text(IDC_LBFSTRQREP_DAILY_RECORDS), L"57");
    EXPECT_EQ(Text(IDC_LBFSTRQREP_FREE_RECORDS), L"1943");
    EXPECT_EQ(Text(IDC_LBFSTRQREP_BLOCKED_GOODS), L"2");
    // Mode 1 checks the first box and clears the second. The remaining flags are not set by the
    // helper and stay off.
    EXPECT_EQ(Flags(), (std::array<int, 5>{1, 0, 0, 0, 0}));
    EXPECT_TRUE(ErrorReports().empty());
}

// Covers values beyond 0 and 1, since each flag is a whole byte. The error flag is on for every
// nonzero value tried, 255 included. The active and TRF flags are on for 1 alone, so 2 leaves both
// off. Mode 1 means fiscal, and 0, 2 and 255 all show as training.
TEST_F(LongStatusTest, FlagsCountOnlyTheValuesThatMeanThem) {
    struct Case {
        std::uint8_t prevSeqError, mode, transactionActive, trf;
        std::array<int, 5> shown;   // in the order of kFlags
    };
    const Case cases[] = {
        {0, 1, 1, 1, {1, 0, 1, 1, 0}},
        {1, 0, 0, 0, {0, 1, 0, 0, 1}},
        {255, 2, 2, 2, {0, 1, 0, 0, 1}},
        {0, 255, 255, 1, {0, 1, 0, 1, 0}},
    };
    for (const Case& c : cases) {
        // The casts make the bytes print as numbers; an unsigned 8-bit value would otherwise be
        // printed as a character.
        SCOPED_TRACE(testing::Message() << int(c.prevSeqError) << "/" << int(c.mode) << "/"
                                        << int(c.transactionActive) << "/" << int(c.trf));
        StatusAnswer().prevSeqError = c.prevSeqError;
        StatusAnswer().mode = c.mode;
        StatusAnswer().transactionActive = c.transactionActive;
        StatusAnswer().trf = c.trf;
        Refresh();
        EXPECT_EQ(Flags(), c.shown);
    }
}

TEST_F(LongStatusTest, DatesAndNumbersAreFormattedAsTheRecordsDefineThem) {
    struct Case {
        std::uint8_t lastYear, lastMonth, lastDay;
        std::int32_t fiscalYear;
        std::uint8_t fiscalMonth, fiscalDay;
        std::uint8_t ramClears;
        std::int32_t receipts;
        const wchar_t* lastRecord;
        const wchar_t* fiscalization;
        const wchar_t* shownRamClears;
        const wchar_t* shownReceipts;
    };
    // Two-digit years turn at 50: 49 becomes 2049, 50 becomes 1950 and 99 becomes 1999. The full
    // year is padded with blanks to four places, so 0 gives three blanks and a 0, and 12345 is not
    // cut. Months and days are padded with zeros and not checked, so 0 gives 00. The RAM clears
    // are an unsigned byte and reach 255, while receipts are signed and can show -1.
    const Case cases[] = {
        {0, 0, 0, 0, 0, 0, 0, 0, L"2000-00-00", L"   0-00-00", L"0", L"0"},
        {49, 12, 31, 2049, 12, 31, 255, -1, L"2049-12-31", L"2049-12-31", L"255", L"-1"},
        {50, 1, 1, 1950, 1, 1, 1, 2147483647, L"1950-01-01", L"1950-01-01", L"1", L"2147483647"},
        {99, 7, 8, 12345, 7, 8, 9, 10, L"1999-07-08", L"12345-07-08", L"9", L"10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << testing::PrintToString(std::wstring(c.lastRecord)));
        StatusAnswer().lastRecordYear = c.lastYear;
        StatusAnswer().lastRecordMonth = c.lastMonth;
        StatusAnswer().lastRecordDay = c.lastDay;
        StatusAnswer().ramClears = c.ramClears;
        StatusAnswer().receipts = c.receipts;
        SummaryAnswer().fiscalizationYear = c.fiscalYear;
        SummaryAnswer().fiscalizationMonth = c.fiscalMonth;
        SummaryAnswer().fiscalizationDay = c.fiscalDay;
        Refresh();
        EXPECT_EQ(Text(IDC_LBFSTRQREP_LAST_RECORD), c.lastRecord);
        EXPECT_EQ(Text(IDC_LBFSTRQREP_FISCALIZATION), c.fiscalization);
        EXPECT_EQ(Text(IDC_LBFSTRQREP_RAM_CLEARS), c.shownRamClears);
        EXPECT_EQ(Text(IDC_LBFSTRQREP_RECEIPTS), c.shownReceipts);
    }
}

TEST_F(LongStatusTest, AFailedReadIsReportedAndItsFieldsShowWhatTheLastGoodReadGave) {
    AnswerAFullStatus();
    Refresh();
    // The printer moves on, but the next status read fails: the record keeps the earlier answer.
    StatusAnswer().ramClears = 7;
    // Changes the second record as well, to show that it is still read and shown after the first
    // one fails.
    SummaryAnswer().dailyRecords = 58;
    // Clears the calls of the first refresh, so that the names below belong to the next one. The
    // answers set above must outlast it.
    DeviceFake::Instance().Reset();
    DeviceFake::Instance().Script("LBFSTRQ", {-3});
    Refresh();
    // The error is reported before the second read starts, and that read is not skipped.
    EXPECT_EQ(Names(), (std::vector<std::string>{"LBFSTRQ", "ErrorMessage", "LBFSTRQ24"}));
    EXPECT_EQ(ErrorReports(), std::vector<std::string>{"LBFSTRQ ! -3"});
    EXPECT_EQ(Text(IDC_LBFSTRQREP_RAM_CLEARS), L"200");
    EXPECT_EQ(Texts(kRates), kShownRates);
    EXPECT_EQ(Text(IDC_LBFSTRQREP_UNIQUE_NUMBER), L"ŻÓŁW0001");
    EXPECT_EQ(Text(IDC_LBFSTRQREP_DAILY_RECORDS), L"58");

    // Now the roles change: the status read succeeds and brings the 7 it missed before, while the
    // failed summary read keeps 58 on show instead of 59.
    SummaryAnswer().dailyRecords = 59;
    DeviceFake::Instance().Reset();
    DeviceFake::Instance().Script("LBFSTRQ24", {-4});
    Refresh();
    EXPECT_EQ(Names(), (std::vector<std::string>{"LBFSTRQ", "LBFSTRQ24", "ErrorMessage"}));
    EXPECT_EQ(ErrorReports(), std::vector<std::string>{"LBFSTRQ24 ! -4"});
    EXPECT_EQ(Text(IDC_LBFSTRQREP_RAM_CLEARS), L"7");
    EXPECT_EQ(Text(IDC_LBFSTRQREP_DAILY_RECORDS), L"58");
    EXPECT_EQ(Texts(kReceiptTexts), kShownReceiptTexts);

    // With both reads failing, each gets its own report, in reading order, and both halves of the
    // dialog keep their texts.
    DeviceFake::Instance().Reset();
    DeviceFake::Instance().Script("LBFSTRQ", {-3});
    DeviceFake::Instance().Script("LBFSTRQ24", {-4});
    Refresh();
    EXPECT_EQ(ErrorReports(), (std::vector<std::string>{"LBFSTRQ ! -3", "LBFSTRQ24 ! -4"}));
    EXPECT_EQ(Texts(kRates), kShownRates);
    EXPECT_EQ(Texts(kReceiptTexts), kShownReceiptTexts);
    // The failures go through the library's own error report, so no message box of the program may
    // appear.
    EXPECT_TRUE(boxes.Boxes().empty());
}

}  // namespace
