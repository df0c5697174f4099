#include "app/MainFrame.h"
#include "resources/resource.h"
#include "support/DeviceFake.h"
#include "support/VirtualPrinterFixture.h"

namespace {

DeviceFunctionTable s_printer;

int Noted(const char* function, int result) {
    DeviceFake::Instance().Record(function, {std::to_string(result)});
    return result;
}

class ReportsWithVirtualPrinterTest : public VirtualPrinterFixture {
protected:
    void SetUp() override {
        VirtualPrinterFixture::SetUp();
        DeviceFunctionTable& table = app.m_deviceFunctions;
        s_printer = table;
        table.LBFSTRQ = [](LBFSTRQ_PARAMS* p) { return Noted("LBFSTRQ", s_printer.LBFSTRQ(p)); };
        table.LBFSTRQ24 = [](LBFSTRQ24_PARAMS* p) { return Noted("LBFSTRQ24", s_printer.LBFSTRQ24(p)); };
        table.LBDAYREP = [](LBDAYREP_PARAMS* p) { return Noted("LBDAYREP", s_printer.LBDAYREP(p)); };
        table.LBFSKREP_R = [](LBFSKREP_R_PARAMS* p) { return Noted("LBFSKREP_R", s_printer.LBFSKREP_R(p)); };
    }

    static std::wstring Text(HWND dialog, int id) {
        wchar_t text[128] = L"";
        ::GetWindowTextW(::GetDlgItem(dialog, id), text, 128);
        return text;
    }
    static bool Checked(HWND dialog, int id) {
        return ::SendMessageW(::GetDlgItem(dialog, id), BM_GETCHECK, 0, 0) == BST_CHECKED;
    }
};

TEST_F(ReportsWithVirtualPrinterTest, TheStatusViewIsFilledAndTheReportsArePrinted) {
    const HWND status = OpenDialog(IDM_LONG_STATUS);
    ASSERT_NE(status, nullptr);
    Click(status, IDC_LBFSTRQREP_REFRESH);
    EXPECT_EQ(Results("LBFSTRQ"), std::vector<int>{0});
    EXPECT_EQ(Results("LBFSTRQ24"), std::vector<int>{0});
    EXPECT_TRUE(Checked(status, IDC_LBFSTRQREP_FISCAL));
    EXPECT_FALSE(Checked(status, IDC_LBFSTRQREP_TRAINING));
    EXPECT_EQ(Text(status, IDC_LBFSTRQREP_RATE_A), L"23.00");
    EXPECT_EQ(Text(status, IDC_LBFSTRQREP_RECEIPT_TEXT_A), L"PTU A 23.00%");
    EXPECT_EQ(Text(status, IDC_LBFSTRQREP_UNIQUE_NUMBER).rfind(L"BVP", 0), 0u);
    EXPECT_EQ(Text(status, IDC_LBFSTRQREP_DAILY_RECORDS), L"0");

    // The daily report makes the first record, which the periodic report then covers.
    ::SendMessageW(app.MainWindow()->Hwnd(), WM_COMMAND, IDM_DAILY_REPORT, 0);
    ::SendMessageW(app.MainWindow()->Hwnd(), WM_COMMAND, IDM_PERIODIC_REPORT_RECORDS, 0);
    EXPECT_EQ(Results("LBDAYREP"), std::vector<int>{0});
    EXPECT_EQ(Results("LBFSKREP_R"), std::vector<int>{0});
    EXPECT_TRUE(ErrorReports().empty());
    EXPECT_TRUE(boxes.Boxes().empty());

    Click(status, IDC_LBFSTRQREP_REFRESH);
    EXPECT_EQ(Text(status, IDC_LBFSTRQREP_DAILY_RECORDS), L"1");
}

}  // namespace
