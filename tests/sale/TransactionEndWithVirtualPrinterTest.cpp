/*
 * Takes a receipt of default values through the virtual printer, from header and line to the
 * transaction end, expecting result 0 from each call and the payment name on the paper. A second
 * end then has to fail.
 */
#include "resources/resource.h"
#include "support/DeviceFake.h"
#include "support/VirtualPrinterFixture.h"

namespace {

using TransactionEndWithVirtualPrinterTest = VirtualPrinterFixture;

TEST_F(TransactionEndWithVirtualPrinterTest, TheDefaultsCloseAReceiptOfTheDefaultLine) {
    StartReceiptWithDefaultLine();
    const HWND end = Open(IDM_TRANSACTION_END);
    ASSERT_NE(end, nullptr);
    Click(end, IDC_LBTRXEND1_SEND);

    EXPECT_EQ(Results("LBTRSHDR"), std::vector<int>{0});
    EXPECT_EQ(Results("LBTRSLN"), std::vector<int>{0});
    EXPECT_EQ(Results("LBTRXEND1"), std::vector<int>{0});
    EXPECT_TRUE(ErrorReports().empty());
    EXPECT_NE(PaperRoll().find("visa"), std::string::npos) << PaperRoll();
    // The receipt is closed: the same end again is refused and reported.
    Click(end, IDC_LBTRXEND1_SEND);
    ASSERT_EQ(Results("LBTRXEND1").size(), 2u);
    EXPECT_NE(Results("LBTRXEND1")[1], 0);
    ASSERT_EQ(ErrorReports().size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this checks the prefix
    // and leaves the rest of the report open.
    EXPECT_EQ(ErrorReports()[0].rfind("LBTRXEND1 ! ", 0), 0u);
}

}  // namespace
