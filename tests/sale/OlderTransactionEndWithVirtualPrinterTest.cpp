#include <string>

#include "resources/resource.h"
#include "sale/CLBTRXENDdialog.h"
#include "support/DeviceFake.h"
#include "support/VirtualPrinterFixture.h"
#include "support/DemoAppSeam.h"

namespace {

// The program connected to a printer that speaks only the older command set.
class OlderTransactionEndWithVirtualPrinterTest : public VirtualPrinterFixture {
protected:
    void SetUp() override {
        VirtualPrinterFixture::SetUp();
        if (HasFatalFailure()) return;
        // The printer reads its configuration at every port opening: switch it, then connect again.
        wchar_t home[MAX_PATH] = L"";
        ASSERT_NE(::GetEnvironmentVariableW(L"BRIVANT_VP_HOME", home, MAX_PATH), 0u);
        const std::wstring ini = std::wstring(home) + L"\\BrivantServiceLibrary.ini";
        ASSERT_TRUE(::WritePrivateProfileStringW(L"VirtualPrinter", L"CommandSet", L"older", ini.c_str()));
        ASSERT_TRUE(app.ConnectToPrinter());
        ASSERT_TRUE(app.DetectCommandSet());
        ASSERT_EQ(DemoAppSeam::CommandSetFlag(app), 0);
        DeviceFake::Instance().Reset();
    }
};

TEST_F(OlderTransactionEndWithVirtualPrinterTest, AReceiptOfTheDefaultsIsStartedGivenItsLineAndEnded) {
    StartReceiptWithDefaultLine();
    const HWND end = Open(IDM_TRANSACTION_END);
    ASSERT_NE(app.DialogSlot<CLBTRXENDdialog>(), nullptr);
    ASSERT_EQ(end, app.DialogSlot<CLBTRXENDdialog>()->Hwnd());
    Click(end, IDC_LBTRXEND_SEND);

    EXPECT_EQ(Results("LBTRSHDR"), std::vector<int>{0});
    EXPECT_EQ(Results("O_LBTRSLN"), std::vector<int>{0});
    EXPECT_EQ(Results("O_LBTRXEND"), std::vector<int>{0});
    EXPECT_TRUE(ErrorReports().empty());
    EXPECT_NE(PaperRoll().find("Kod: 12A"), std::string::npos);
    // The receipt is closed: cancelling it now is refused, and the refusal reported.
    Click(end, IDC_LBTRXEND_CANCEL_TRANSACTION);
    ASSERT_EQ(Results("O_LBTREXIT").size(), 1u);
    EXPECT_NE(Results("O_LBTREXIT")[0], 0);
    ASSERT_EQ(ErrorReports().size(), 1u);
    EXPECT_EQ(ErrorReports()[0].rfind("O_LBTREXIT! ", 0), 0u);
}

}  // namespace
