#include "resources/resource.h"
#include "support/DeviceFake.h"
#include "support/VirtualPrinterFixture.h"

namespace {

device::LBTRXEND1Fn s_printerEnd = nullptr;

class TransactionEndWithVirtualPrinterTest : public VirtualPrinterFixture {
protected:
    void SetUp() override {
        VirtualPrinterFixture::SetUp();
        // Still the printer's own function; only its answer is noted on the way back.
        s_printerEnd = app.m_deviceFunctions.LBTRXEND1;
        app.m_deviceFunctions.LBTRXEND1 = [](LBTRXEND1_PARAMS* p) {
            const int result = s_printerEnd(p);
            DeviceFake::Instance().Record("LBTRXEND1", {std::to_string(result)});
            return result;
        };
    }
};

TEST_F(TransactionEndWithVirtualPrinterTest, TheDefaultsCloseAReceiptOfTheDefaultLine) {
    StartReceiptWithDefaultLine();
    const HWND end = OpenDialog(IDM_TRANSACTION_END);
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
    EXPECT_EQ(ErrorReports()[0].rfind("LBTRXEND1 ! ", 0), 0u);
}

}  // namespace
