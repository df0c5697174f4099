/*
 * Gives the pane a sunken edge in place of its border, and lets the class brush fill it with the
 * window colour.
 */
#include "app/ClientPane.h"

bool CClientPane::PreCreateWindow(CREATESTRUCTW& cs) {
    cs.dwExStyle |= WS_EX_CLIENTEDGE;
    cs.style &= ~static_cast<LONG>(WS_BORDER);
    cs.lpszClass = RegisterWindowClass(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, ::LoadCursorW(nullptr, IDC_ARROW),
                                       reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1), nullptr);
    return cs.lpszClass != nullptr;
}

LRESULT CClientPane::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        // BeginPaint validates the update region; without it Windows would keep sending WM_PAINT.
        PAINTSTRUCT paint{};
        ::BeginPaint(Hwnd(), &paint);
        ::EndPaint(Hwnd(), &paint);
        return 0;
    }
    return CWindow::WindowProc(message, wParam, lParam);
}
