#include "resources/resource.h"
#include "support/VirtualPrinterFixture.h"

using SaleWithVirtualPrinterTest = VirtualPrinterFixture;

TEST_F(SaleWithVirtualPrinterTest, AReceiptOfTheDefaultsIsStartedAndItsLineAccepted) {
    const HWND start = StartReceiptWithDefaultLine();
    ASSERT_NE(start, nullptr);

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
