// Every text of every window fits its control on one line, at the DPI the test runs at: ctest
// runs this suite at 96, 144 and 192 DPI (tests/resources/CMakeLists.txt). The needed width is
// the text's width in the control's own font, plus what the control draws beside the text.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>

#include "DialogTemplateCheck.h"
#include "framework/Dpi.h"
#include "resources/resource.h"
#include "support/MainFrameFixture.h"

namespace {

// The size of `text` on one line in `window`'s font; "&" marks a mnemonic unless `noPrefix`.
SIZE TextSize(HWND window, const std::wstring& text, bool noPrefix = false) {
    const HDC dc = ::GetDC(window);
    const HGDIOBJ old = ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageW(window, WM_GETFONT, 0, 0)));
    RECT rect{};
    ::DrawTextW(dc, text.c_str(), -1, &rect, DT_CALCRECT | DT_SINGLELINE | (noPrefix ? DT_NOPREFIX : 0));
    ::SelectObject(dc, old);
    ::ReleaseDC(window, dc);
    return {rect.right - rect.left, rect.bottom - rect.top};
}

// What a control draws beside its text, in pixels at 96 DPI: a button's frame and padding, the
// box of a check box or radio button and the gap after it, the indent of a group box's title.
int Beside(HWND control) {
    const auto style = static_cast<DWORD>(::GetWindowLongPtrW(control, GWL_STYLE));
    if (ClassName(control) != L"Button") return 0;
    switch (style & BS_TYPEMASK) {
    case BS_CHECKBOX: case BS_AUTOCHECKBOX: case BS_RADIOBUTTON: case BS_AUTORADIOBUTTON:
    case BS_3STATE: case BS_AUTO3STATE:
        return 13 + 4;
    case BS_GROUPBOX:
        return 2 * 8;
    default:
        return 2 * 4;
    }
}

// A text that its control does not hold on one line.
struct Cut {
    int dialog;
    int control;
    std::wstring text;
    int needed;
    int width;
};

std::wstring Describe(const Cut& cut) {
    return L"dialog " + std::to_wstring(cut.dialog) + L", control " + std::to_wstring(cut.control) + L" \"" + cut.text +
           L"\": needs " + std::to_wstring(cut.needed) + L" px, has " + std::to_wstring(cut.width);
}

// Checks the texts of the template's own controls: labels, check boxes, radio buttons, group
// boxes and buttons, created from the template as the dialog manager lays them out.
std::vector<Cut> CutTexts(int resourceId) {
    const InertDialog window = CreateInertDialog(resourceId);
    if (!window) {
        ADD_FAILURE() << "dialog " << resourceId << " not created";
        return {};
    }
    std::vector<Cut> cuts;
    for (HWND child = ::GetWindow(window.get(), GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        const std::wstring cls = ClassName(child);
        const std::wstring text = WindowText(child);
        const auto style = static_cast<DWORD>(::GetWindowLongPtrW(child, GWL_STYLE));
        if ((cls != L"Static" && cls != L"Button") || text.empty() || (style & WS_VISIBLE) == 0) continue;
        const bool noPrefix = cls == L"Static" && (style & SS_NOPREFIX) != 0;
        const SIZE size = TextSize(child, text, noPrefix);
        RECT client{};
        ::GetClientRect(child, &client);
        const int needed = size.cx + fw::ScaleToDpi(Beside(child), fw::WindowDpi(child));
        if (needed > client.right || size.cy > client.bottom)
            cuts.push_back({resourceId, ::GetDlgCtrlID(child), text, needed, client.right});
    }
    return cuts;
}

// A text that the size its window is specified with cuts would be listed here, with the reason,
// rather than widened; there is none.
bool IsKnown(const Cut&) { return false; }

class TextFit : public testing::TestWithParam<int> {};

TEST_P(TextFit, EveryLabelAndButtonHoldsItsTextOnOneLine) {
    SCOPED_TRACE("at " + std::to_string(fw::SystemDpi()) + " DPI");
    for (const Cut& cut : CutTexts(GetParam()))
        if (!IsKnown(cut)) ADD_FAILURE() << Describe(cut);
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
