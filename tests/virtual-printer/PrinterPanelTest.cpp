#include <windows.h>
#include <commctrl.h>

#include <string>

#include "panel/PanelIds.h"
#include "resources/resource.h"
#include "support/TextFit.h"
#include "support/VirtualPrinterFixture.h"

namespace {

template <class Condition>
bool WaitFor(Condition condition) {
    for (int attempt = 0; attempt < 300; ++attempt) {
        if (condition()) return true;
        ::Sleep(10);
    }
    return false;
}

LRESULT Lines(HWND roll) { return ::SendMessageW(roll, LB_GETCOUNT, 0, 0); }
LRESULT Top(HWND roll) { return ::SendMessageW(roll, LB_GETTOPINDEX, 0, 0); }

std::wstring PanelText(HWND panel, int id) {
    wchar_t text[256] = L"";
    ::GetDlgItemTextW(panel, id, text, 256);
    return text;
}

RECT WindowRect(HWND hwnd) {
    RECT rect{};
    ::GetWindowRect(hwnd, &rect);
    return rect;
}

bool Overlap(const RECT& a, const RECT& b) {
    RECT both{};
    return ::IntersectRect(&both, &a, &b) != FALSE;
}

}  // namespace

// The program with the virtual printer's panel shown, driven through the panel's own controls.
class PrinterPanelTest : public VirtualPrinterFixture {
protected:
    PrinterPanelTest() { withPanel = true; }

    // Waits until the panel's roll holds `text` on a line of its own.
    bool RollShows(HWND panel, const std::wstring& text) {
        const HWND roll = ::GetDlgItem(panel, IDC_PANEL_ROLL);
        return WaitFor([&] {
            for (LRESULT i = 0; i < Lines(roll); ++i) {
                wchar_t line[64] = L"";
                if (::SendMessageW(roll, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0) < 64) {
                    ::SendMessageW(roll, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(line));
                }
                if (text == line) return true;
            }
            return false;
        });
    }
};

TEST_F(PrinterPanelTest, PaperOutInThePanelFailsTheNextStartWithThePrintersCodeAndBackItSucceeds) {
    const HWND panel = Panel();
    ASSERT_NE(panel, nullptr);
    const HWND start = Open(IDM_TRANSACTION_START);
    ASSERT_NE(start, nullptr);

    ::SendMessageW(::GetDlgItem(panel, IDC_PANEL_PAPER_OUT), BM_CLICK, 0, 0);
    Click(start, IDC_LBTRSHDR_SEND);
    EXPECT_EQ(Results("LBTRSHDR"), std::vector<int>{-8});
    ASSERT_EQ(ErrorReports().size(), 1u);
    EXPECT_EQ(ErrorReports()[0].rfind("LBTRSHDR ! ", 0), 0u);
    // The panel shows the answer as the printer gave it, its text included.
    WaitFor([&] { return PanelText(panel, IDC_PANEL_LAST_ANSWER).find(L"-8") != std::wstring::npos; });
    EXPECT_EQ(PanelText(panel, IDC_PANEL_LAST_ANSWER), L"LBTRSHDR: -8 Brak papieru");

    ::SendMessageW(::GetDlgItem(panel, IDC_PANEL_PAPER_OUT), BM_CLICK, 0, 0);
    Click(start, IDC_LBTRSHDR_SEND);
    EXPECT_EQ(Results("LBTRSHDR"), (std::vector<int>{-8, 0}));
    EXPECT_EQ(ErrorReports().size(), 1u);
}

TEST_F(PrinterPanelTest, ALinePrintedBySaleAppearsInTheRoll) {
    const HWND panel = Panel();
    ASSERT_NE(panel, nullptr);
    StartReceiptWithDefaultLine();
    ASSERT_EQ(Results("LBTRSLN"), std::vector<int>{0});
    EXPECT_TRUE(RollShows(panel, L"towar1"));
}

TEST_F(PrinterPanelTest, TheRollFollowsThePrintingUntilTheReaderScrollsBackAndItsBarFollowsTheRoll) {
    const HWND panel = Panel();
    ASSERT_NE(panel, nullptr);
    const HWND roll = ::GetDlgItem(panel, IDC_PANEL_ROLL);
    const HWND bar = ::GetDlgItem(panel, IDC_PANEL_ROLL_BAR);
    ASSERT_NE(bar, nullptr);
    StartReceiptWithDefaultLine();
    const HWND line = Open(IDM_TRANSACTION_LINE);
    const auto print = [&](int count) {
        const LRESULT before = Lines(roll);
        for (int i = 0; i < count; ++i) Click(line, IDC_LBTRSLN_ADD);
        return WaitFor([&] { return Lines(roll) >= before + count; });
    };
    const auto barAtTop = [&] { return WaitFor([&] { return ::GetScrollPos(bar, SB_CTL) == Top(roll); }); };

    // More than a page: the newest line stays in sight.
    ASSERT_TRUE(print(60));
    EXPECT_GT(Top(roll), 0);
    EXPECT_TRUE(barAtTop());

    // Scrolled back by the bar, the roll stays where the reader put it while printing goes on.
    ::SendMessageW(panel, WM_VSCROLL, SB_TOP, reinterpret_cast<LPARAM>(bar));
    EXPECT_EQ(Top(roll), 0);
    ASSERT_TRUE(print(5));
    EXPECT_EQ(Top(roll), 0);
    EXPECT_EQ(::GetScrollPos(bar, SB_CTL), 0);

    // Back at the bottom, it follows again.
    ::SendMessageW(panel, WM_VSCROLL, SB_BOTTOM, reinterpret_cast<LPARAM>(bar));
    const LRESULT bottom = Top(roll);
    EXPECT_GT(bottom, 0);
    ASSERT_TRUE(print(5));
    EXPECT_GT(Top(roll), bottom);
    EXPECT_TRUE(barAtTop());
}

// As a desk: the panel beside the program, a command dialog below the main window's menu bar,
// and the widest dialog, the transaction end, leaving the roll in view.
TEST_F(PrinterPanelTest, ThePanelStandsBesideTheProgramAndTheTransactionEndLeavesTheRollInView) {
    const HWND panel = Panel();
    ASSERT_NE(panel, nullptr);
    const RECT main = WindowRect(frame);
    const RECT beside = WindowRect(panel);
    EXPECT_FALSE(Overlap(main, beside));
    EXPECT_EQ(beside.left, main.right);
    EXPECT_EQ(beside.top, main.top);

    const HWND end = Open(IDM_TRANSACTION_END);
    ASSERT_NE(end, nullptr);
    POINT client{0, 0};
    ::ClientToScreen(frame, &client);
    const RECT dialog = WindowRect(end);
    EXPECT_EQ(dialog.left, client.x);
    EXPECT_EQ(dialog.top, client.y);   // below the menu bar, not over it
    EXPECT_FALSE(Overlap(dialog, WindowRect(::GetDlgItem(panel, IDC_PANEL_ROLL))));
}

// "Ustaw zegar" moves the printer's clock shown at once, and the note names the moment.
TEST_F(PrinterPanelTest, SettingTheClockShowsTheNewTimeAtOnceAndNamesItInTheNote) {
    const HWND panel = Panel();
    ASSERT_NE(panel, nullptr);
    SYSTEMTIME wanted{2026, 12, 5, 18, 23, 58, 0, 0};
    ::SendDlgItemMessageW(panel, IDC_PANEL_CLOCK_DATE, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&wanted));
    ::SendDlgItemMessageW(panel, IDC_PANEL_CLOCK_TIME, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&wanted));
    ::SendMessageW(::GetDlgItem(panel, IDC_PANEL_CLOCK_SET), BM_CLICK, 0, 0);

    // The second may tick between the click and the reading.
    const std::wstring clock = PanelText(panel, IDC_PANEL_CLOCK);
    EXPECT_TRUE(clock == L"2026-12-18 23:58:00" || clock == L"2026-12-18 23:58:01") << clock;
    EXPECT_EQ(PanelText(panel, IDC_PANEL_NOTICES), L"zegar ustawiony na 2026-12-18 23:58:00\r\n");
}

// Every label, switch and button holds its text, and so does each state's text as a sale shows
// it, the totals' lines included, at the DPI the suite runs at: ctest runs this one at 144 and
// 192 DPI as well (tests/virtual-printer/CMakeLists.txt).
class PrinterPanelTextFit : public PrinterPanelTest {};

TEST_F(PrinterPanelTextFit, EveryTextHoldsInItsControl) {
    const HWND panel = Panel();
    ASSERT_NE(panel, nullptr);
    StartReceiptWithDefaultLine();
    ASSERT_TRUE(WaitFor([&] { return PanelText(panel, IDC_PANEL_LAST_ANSWER) == L"LBTRSLN: 0 OK"; }));
    ASSERT_TRUE(WaitFor([&] { return PanelText(panel, IDC_PANEL_RECEIPT) == L"otwarty, pozycji 1, razem 12.00"; }));
    for (const CutText& cut : CutTexts(panel))
        ADD_FAILURE() << "control " << cut.control << " \"" << cut.text << "\": needs " << cut.needed
                      << " px, has " << cut.width;
}
