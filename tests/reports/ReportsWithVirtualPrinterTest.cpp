/*
 * Runs the status view and two reports through the virtual printer fixture and checks the results
 * and the texts on screen. The order of steps carries the test: the status shows no daily records,
 * the daily report adds one, the periodic report needs it, and a second refresh shows it.
 */
#include "app/MainFrame.h"
#include "resources/resource.h"
#include "support/DeviceFake.h"
#include "support/VirtualPrinterFixture.h"

namespace {

using ReportsWithVirtualPrinterTest = VirtualPrinterFixture;

TEST_F(ReportsWithVirtualPrinterTest, TheStatusViewIsFilledAndTheReportsArePrinted) {
    const HWND status = Open(IDM_LONG_STATUS);
    ASSERT_NE(status, nullptr);
    Click(IDC_LBFSTRQREP_REFRESH);
    // Exactly one call with result 0: a repeated read would make the list longer and fail.
    EXPECT_EQ(Results("LBFSTRQ"), std::vector<int>{0});
    EXPECT_EQ(Results("LBFSTRQ24"), std::vector<int>{0});
    EXPECT_TRUE(Checked(IDC_LBFSTRQREP_FISCAL));
    EXPECT_FALSE(Checked(IDC_LBFSTRQREP_TRAINING));
    EXPECT_EQ(Text(IDC_LBFSTRQREP_RATE_A), L"23.00");
    EXPECT_EQ(Text(IDC_LBFSTRQREP_RECEIPT_TEXT_A), L"PTU A 23.00%");
    // rfind with position 0 tests only the start of the text, so the rest of the number is free.
    EXPECT_EQ(Text(IDC_LBFSTRQREP_UNIQUE_NUMBER).rfind(L"BVP", 0), 0u);
    EXPECT_EQ(Text(IDC_LBFSTRQREP_DAILY_RECORDS), L"0");

    // The daily report makes the first record, which the periodic report then covers.
    Command(IDM_DAILY_REPORT);
    Command(IDM_PERIODIC_REPORT_RECORDS);
    EXPECT_EQ(Results("LBDAYREP"), std::vector<int>{0});
    EXPECT_EQ(Results("LBFSKREP_R"), std::vector<int>{0});
    EXPECT_TRUE(ErrorReports().empty());
    EXPECT_TRUE(boxes.Boxes().empty());

    // The view is read again on request; the count must have gone from 0 to 1.
    Click(IDC_LBFSTRQREP_REFRESH);
    EXPECT_EQ(Text(IDC_LBFSTRQREP_DAILY_RECORDS), L"1");
}

}  // namespace
