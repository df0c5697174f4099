#include "resources/resource.h"
#include "support/VirtualPrinterFixture.h"

using SaleWithVirtualPrinterTest = VirtualPrinterFixture;

TEST_F(SaleWithVirtualPrinterTest, AReceiptOfTheDefaultsIsStartedAndItsLineAccepted) {
    const HWND start = OpenDialog(IDM_TRANSACTION_START);
    ASSERT_NE(start, nullptr);
    Click(start, IDC_LBTRSHDR_SEND);
    const HWND line = OpenDialog(IDM_TRANSACTION_LINE);
    ASSERT_NE(line, nullptr);
    Click(line, IDC_LBTRSLN_ADD);

    EXPECT_EQ(Results("LBTRSHDR"), std::vector<int>{0});
    EXPECT_EQ(Results("LBTRSLN"), std::vector<int>{0});
    EXPECT_TRUE(ErrorReports().empty());
    // A second start while the receipt is open is refused, and the refusal reported.
    Click(start, IDC_LBTRSHDR_SEND);
    ASSERT_EQ(Results("LBTRSHDR").size(), 2u);
    EXPECT_NE(Results("LBTRSHDR")[1], 0);
    ASSERT_EQ(ErrorReports().size(), 1u);
    EXPECT_EQ(ErrorReports()[0].rfind("LBTRSHDR ! ", 0), 0u);
}
