// Every text of every window fits its control on one line, at the DPI the test runs at: ctest
// runs this suite at 96, 144 and 192 DPI (tests/resources/CMakeLists.txt).
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>

#include "DialogTemplateCheck.h"
#include "framework/Dpi.h"
#include "resources/resource.h"
#include "support/MainFrameFixture.h"

namespace {

std::wstring Describe(int dialog, const CutText& cut) {
    return L"dialog " + std::to_wstring(dialog) + L", control " + std::to_wstring(cut.control) + L" \"" + cut.text +
           L"\": needs " + std::to_wstring(cut.needed) + L" px, has " + std::to_wstring(cut.width);
}

// A text that the size its window is specified with cuts would be listed here, with the reason,
// rather than widened; there is none.
bool IsKnown(int, const CutText&) { return false; }

class TextFit : public testing::TestWithParam<int> {};

// The template's own controls, created from the template as the dialog manager lays them out.
TEST_P(TextFit, EveryLabelAndButtonHoldsItsTextOnOneLine) {
    SCOPED_TRACE("at " + std::to_string(fw::SystemDpi()) + " DPI");
    const InertDialog window = CreateInertDialog(GetParam());
    ASSERT_TRUE(window) << "dialog " << GetParam() << " not created";
    for (const CutText& cut : CutTexts(window.get()))
        if (!IsKnown(GetParam(), cut)) ADD_FAILURE() << Describe(GetParam(), cut);
}

INSTANTIATE_TEST_SUITE_P(EveryDialog, TextFit,
                         testing::Values(IDD_LBTRXEND1, IDD_LBTRXEND, IDD_LBTRSHDR, IDD_LBTRSLN, IDD_PORT_SETTINGS,
                                         IDD_LBSETPTU, IDD_LBSETHDR, IDD_LBFSTRQ, IDD_LBFSTRQREP, IDD_LBDEP,
                                         IDD_SNOOPER));

// The list headings, as the opened dialogs set their columns: the header draws each heading
// between margins of three edges on either side.
class ListHeadingFit : public MainFrameFixture {
protected:
    void ExpectHeadingsFit(int list) {
        const HWND header = ListView_GetHeader(Item(list));
        ASSERT_NE(header, nullptr);
        const int margins = 2 * 3 * fw::ScaleToDpi(2, fw::WindowDpi(header));
        for (int column = 0; column < Header_GetItemCount(header); ++column) {
            wchar_t heading[64]{};
            HDITEMW item{};
            item.mask = HDI_TEXT | HDI_WIDTH;
            item.pszText = heading;
            item.cchTextMax = 64;
            Header_GetItem(header, column, &item);
            const int needed = TextSize(header, heading, true).cx + margins;
            EXPECT_GE(item.cxy, needed) << "list " << list << ", column " << column << " \""
                                        << std::wstring(heading) << "\" at "
                                        << fw::WindowDpi(header) << " DPI";
        }
    }
};

TEST_F(ListHeadingFit, TransactionEnd) {
    ASSERT_NE(Open(IDM_TRANSACTION_END), nullptr);
    for (const int list : {IDC_LBTRXEND1_PAYMENTS, IDC_LBTRXEND1_TAKEN_LIST, IDC_LBTRXEND1_RETURNED_LIST})
        ExpectHeadingsFit(list);
}

TEST_F(ListHeadingFit, TransactionLine) {
    ASSERT_NE(Open(IDM_TRANSACTION_LINE), nullptr);
    ExpectHeadingsFit(IDC_LBTRSLN_LINES);
}

}  // namespace
