#include "framework/FrameWindow.h"

#include <string>

#include "framework/Dpi.h"

namespace fw {

bool CFrameWindow::LoadFrame(UINT resourceId) {
    const HINSTANCE instance = ::GetModuleHandleW(nullptr);
    m_accelerators = ::LoadAcceleratorsW(instance, MAKEINTRESOURCEW(resourceId));
    wchar_t title[256] = L"";
    ::LoadStringW(instance, resourceId, title, static_cast<int>(std::size(title)));
    const HMENU menu = ::LoadMenuW(instance, MAKEINTRESOURCEW(resourceId));
    // A size of its own: without a window manager Wine makes a default-sized window a few pixels wide.
    const POINT position{CW_USEDEFAULT, CW_USEDEFAULT};
    const UINT dpi = SystemDpi();
    const SIZE size{ScaleToDpi(kDefaultWidth, dpi), ScaleToDpi(kDefaultHeight, dpi)};
    if (!Create(WS_EX_CLIENTEDGE, title, WS_OVERLAPPEDWINDOW, position, size, nullptr, menu)) {
        if (menu) ::DestroyMenu(menu);
        return false;
    }
    // Opened on a monitor of another scaling than the system's: the size of that monitor.
    if (const UINT windowDpi = WindowDpi(Hwnd()); windowDpi != dpi)
        ::SetWindowPos(Hwnd(), nullptr, 0, 0, ScaleToDpi(kDefaultWidth, windowDpi), ScaleToDpi(kDefaultHeight, windowDpi),
                       SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return true;
}

void CFrameWindow::OnDpiChanged(const RECT& suggested) {
    ::SetWindowPos(Hwnd(), nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                   suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

int CFrameWindow::OnCreate(CREATESTRUCTW&) { return 0; }

bool CFrameWindow::RouteCommand(int, int) { return false; }

void CFrameWindow::SizePaneToClient() {
    if (const HWND pane = ::GetDlgItem(Hwnd(), kFirstPaneId)) {
        RECT client{};
        ::GetClientRect(Hwnd(), &client);
        ::MoveWindow(pane, 0, 0, client.right, client.bottom, TRUE);
    }
}

LRESULT CFrameWindow::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        if (OnCreate(*reinterpret_cast<CREATESTRUCTW*>(lParam)) == -1) return -1;
        SizePaneToClient();
        return 0;
    case WM_SIZE:
        SizePaneToClient();
        return 0;
    case WM_SETFOCUS:
        OnSetFocus();
        return 0;
    case WM_COMMAND: {
        // A menu command and its accelerator are one command; a child's notification keeps its code.
        const int code = lParam == 0 ? kMenuCommand : HIWORD(wParam);
        if (RouteCommand(LOWORD(wParam), code)) return 0;
        break;
    }
    case kDpiChangedMessage:
        OnDpiChanged(*reinterpret_cast<const RECT*>(lParam));
        return 0;
    case WM_DESTROY:
        if (m_endsRun) ::PostQuitMessage(0);
        break;
    default:
        break;
    }
    return Default(message, wParam, lParam);
}

}  // namespace fw
