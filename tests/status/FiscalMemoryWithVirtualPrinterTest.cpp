/*
 * A daily report is sent straight through the device function table, then read back through the
 * fiscal memory dialog and checked in its tree. The same run then prints the sample form, so the
 * test covers both paths against one virtual printer and looks for the result on its paper roll.
 */
#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "app/MainFrame.h"
#include "resources/resource.h"
#include "support/DeviceFake.h"
#include "support/VirtualPrinterFixture.h"
#include "support/DemoAppSeam.h"

namespace {

using FiscalMemoryWithVirtualPrinterTest = VirtualPrinterFixture;

// Follows siblings from the root and never descends, so a record's counters and totals do not add
// to the count.
std::vector<std::wstring> TopLevelTexts(HWND tree) {
    std::vector<std::wstring> texts;
    for (HTREEITEM item = TreeView_GetRoot(tree); item; item = TreeView_GetNextSibling(tree, item)) {
        wchar_t text[256] = L"";
        TVITEMW data{};
        data.mask = TVIF_TEXT;
        data.hItem = item;
        data.pszText = text;
        data.cchTextMax = 256;
        TreeView_GetItem(tree, &data);
        texts.push_back(text);
    }
    return texts;
}

}  // namespace

TEST_F(FiscalMemoryWithVirtualPrinterTest, ADailyReportIsReadBackIntoTheTreeAndTheSampleShiftReportPrints) {
    LBDAYREP_PARAMS day{};
    day.registerNo = "Kasa 1";
    day.cashier = "Kasjer 1";
    ASSERT_EQ(DemoAppSeam::Device(app).LBDAYREP(&day), 0);

    const HWND reader = Open(IDM_FISCAL_MEMORY);
    ASSERT_NE(reader, nullptr);
    Click(reader, IDC_LBFSTRQ_READ);
    EXPECT_EQ(Results("LBFSTRQ26"), std::vector<int>{0});
    // Two successful reads but one node: reading the end mark also succeeds and adds nothing to
    // the tree.
    EXPECT_EQ(Results("LBFSTRQ27"), (std::vector<int>{0, 0}));
    const std::vector<std::wstring> records = TopLevelTexts(::GetDlgItem(reader, IDC_LBFSTRQ_RECORDS));
    ASSERT_EQ(records.size(), 1u);
    // The time stamp's digits are left open. Its 19 characters are checked by total length, and
    // the text after them exactly.
    EXPECT_EQ(records[0].size(), std::wstring(L"2026-12-15 07:36:40  Raport dobowy").size()) << records[0];
    EXPECT_EQ(records[0].substr(19), L"  Raport dobowy");

    Command(IDM_FORM_PRINTOUT);
    EXPECT_EQ(Results("LBCSHREP2"), std::vector<int>{0});
    EXPECT_TRUE(ErrorReports().empty());
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_NE(PaperRoll().find("Kaucja pobr. 3"), std::string::npos);
}
