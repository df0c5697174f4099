/*
 * Sends the contents of both dialogs to a virtual printer and reads its paper roll, so the texts
 * are checked after the whole journey and not just at the call.
 */
#include "resources/resource.h"
#include "support/VirtualPrinterFixture.h"

using ProgrammingWithVirtualPrinterTest = VirtualPrinterFixture;

TEST_F(ProgrammingWithVirtualPrinterTest, TheDefaultsOfBothDialogsAreAccepted) {
    const HWND header = Open(IDM_HEADER);
    ASSERT_NE(header, nullptr);
    ::SetWindowTextW(::GetDlgItem(header, IDC_LBSETHDR_HEADER), L"Sklep Żółw\r\nul. Łąkowa 1");
    Click(header, IDC_LBSETHDR_SEND);
    const HWND rates = Open(IDM_VAT_RATES);
    ASSERT_NE(rates, nullptr);
    Click(rates, IDC_LBSETPTU_SEND);

    EXPECT_EQ(Results("LBSETHDR"), std::vector<int>{0});
    EXPECT_EQ(Results("LBSENDCK"), std::vector<int>{0});
    EXPECT_EQ(Results("LBSETPTU"), std::vector<int>{0});
    EXPECT_TRUE(ErrorReports().empty());
    EXPECT_TRUE(boxes.Boxes().empty());
    // The rate change is printed under the new header: the Polish letters crossed intact.
    const std::string roll = PaperRoll();
    EXPECT_NE(roll.find("ZMIANA STAWEK PTU"), std::string::npos);
    // The roll is UTF-8, unlike the Windows-1250 bytes sent: \xC5\xBB is Ż, \xC3\xB3 is ó and
    // \xC5\x82 is ł.
    EXPECT_NE(roll.find("Sklep \xC5\xBB\xC3\xB3\xC5\x82w"), std::string::npos) << roll;
    EXPECT_NE(roll.find("ul. \xC5\x81\xC4\x85kowa 1"), std::string::npos);
}
