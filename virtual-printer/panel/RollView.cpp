#include "panel/RollView.h"

#include <commctrl.h>

#include <algorithm>

namespace {

constexpr LRESULT kMostLines = 5000;   // older lines leave the panel (Wydruk.txt keeps them)
constexpr LRESULT kTrimStep = 500;     // taken off at once: each line taken off the top moves all the others
constexpr DWORD kBarStepMs = 500;      // the bar follows printing at most this often
constexpr UINT_PTR kBarTimer = 0xB0;   // on the list, beside the list's own timers

}  // namespace

CRollView::CRollView() : m_barPacer(kBarTimer, kBarStepMs) {}

void CRollView::Attach(HWND list, HWND bar) {
    m_list = list;
    m_bar = bar;
    const HWND parent = ::GetParent(list);
    RECT listPlace{}, barPlace{};
    ::GetWindowRect(list, &listPlace);
    ::GetWindowRect(bar, &barPlace);
    ::UnionRect(&m_frame, &listPlace, &barPlace);
    ::MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&m_frame), 2);
    const int edge = ::GetSystemMetrics(SM_CXEDGE);
    const int barWidth = ::GetSystemMetrics(SM_CXVSCROLL);
    const RECT inside{m_frame.left + edge, m_frame.top + edge, m_frame.right - edge, m_frame.bottom - edge};
    ::MoveWindow(m_list, inside.left, inside.top, inside.right - inside.left - barWidth, inside.bottom - inside.top, FALSE);
    ::MoveWindow(m_bar, inside.right - barWidth, inside.top, barWidth, inside.bottom - inside.top, FALSE);
    // Subclassed by hand: the common controls' subclassing looks its data up in a window property
    // at every message, which under Wine asks the wineserver, and while a busy printer keeps the
    // wineserver busy each line added to the roll then cost some 100 us.
    ::SetWindowLongPtrW(m_list, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    m_listProcedure = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrW(m_list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CRollView::ListProcedure)));
    ShowPosition();
}

int CRollView::TextWidth() const {
    RECT client{};
    ::GetClientRect(m_list, &client);
    return static_cast<int>(client.right) - 2;   // a list draws its lines a pixel in from either side
}

void CRollView::SetFont(HFONT font) {
    ::SendMessageW(m_list, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    RECT client{};
    ::GetClientRect(m_list, &client);
    const auto lineHeight = static_cast<int>(::SendMessageW(m_list, LB_GETITEMHEIGHT, 0, 0));
    m_linesShown = std::max<int>(1, static_cast<int>(client.bottom) / std::max(1, lineHeight));
    ShowPosition();
}

LRESULT CRollView::Count() const { return ::SendMessageW(m_list, LB_GETCOUNT, 0, 0); }
LRESULT CRollView::Top() const { return ::SendMessageW(m_list, LB_GETTOPINDEX, 0, 0); }

void CRollView::Add(const std::vector<std::wstring>& lines) {
    if (lines.empty()) return;
    // Scrolled along with the printing, unless the reader scrolled back to look at something.
    const bool following = Top() + m_linesShown >= Count();
    // One redraw for the whole batch: a list redraws and scrolls itself at every line it takes.
    ::SendMessageW(m_list, WM_SETREDRAW, FALSE, 0);
    for (const std::wstring& line : lines) ::SendMessageW(m_list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
    if (Count() > kMostLines + kTrimStep)
        while (Count() > kMostLines) ::SendMessageW(m_list, LB_DELETESTRING, 0, 0);
    if (following) ::SendMessageW(m_list, LB_SETTOPINDEX, static_cast<WPARAM>(Count() - 1), 0);
    ::SendMessageW(m_list, WM_SETREDRAW, TRUE, 0);
    ::InvalidateRect(m_list, nullptr, TRUE);
    if (m_barPacer.Ready(m_list)) ShowPosition();
}

void CRollView::Scroll(WPARAM request) {
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_ALL;
    ::GetScrollInfo(m_bar, SB_CTL, &info);
    LRESULT top = Top();
    switch (LOWORD(request)) {
        case SB_LINEUP: top -= 1; break;
        case SB_LINEDOWN: top += 1; break;
        case SB_PAGEUP: top -= m_linesShown; break;
        case SB_PAGEDOWN: top += m_linesShown; break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: top = info.nTrackPos; break;
        case SB_TOP: top = 0; break;
        case SB_BOTTOM: top = Count(); break;
        default: return;
    }
    ::SendMessageW(m_list, LB_SETTOPINDEX, static_cast<WPARAM>(std::clamp<LRESULT>(top, 0, std::max<LRESULT>(0, Count() - 1))), 0);
    ShowPosition();
}

void CRollView::ShowPosition() {
    m_barPacer.Done(m_list);
    const LRESULT count = Count();
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
    info.nMax = static_cast<int>(std::max<LRESULT>(0, count - 1));
    info.nPage = static_cast<UINT>(m_linesShown);
    info.nPos = static_cast<int>(Top());
    ::SetScrollInfo(m_bar, SB_CTL, &info, TRUE);
}

LRESULT CALLBACK CRollView::ListProcedure(HWND list, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* view = reinterpret_cast<CRollView*>(::GetWindowLongPtrW(list, GWLP_USERDATA));
    if (message == WM_TIMER && wParam == view->m_barPacer.Timer()) {
        view->ShowPosition();
        return 0;
    }
    const LRESULT result = ::CallWindowProcW(view->m_listProcedure, list, message, wParam, lParam);
    // The wheel and the keys move the list itself: the bar follows.
    if (message == WM_MOUSEWHEEL || message == WM_KEYDOWN) view->ShowPosition();
    return result;
}
