#include "framework/FrameWindow.h"

#include <string>

namespace fw {

bool CFrameWindow::LoadFrame(UINT resourceId) {
    const HINSTANCE instance = ::GetModuleHandleW(nullptr);
    m_accelerators = ::LoadAcceleratorsW(instance, MAKEINTRESOURCEW(resourceId));
    wchar_t title[256] = L"";
    ::LoadStringW(instance, resourceId, title, static_cast<int>(std::size(title)));
    const HMENU menu = ::LoadMenuW(instance, MAKEINTRESOURCEW(resourceId));
    // A size of its own: without a window manager Wine makes a default-sized window a few pixels wide.
    const POINT position{CW_USEDEFAULT, CW_USEDEFAULT};
    const SIZE size{kDefaultWidth, kDefaultHeight};
    if (Create(WS_EX_CLIENTEDGE, title, WS_OVERLAPPEDWINDOW, position, size, nullptr, menu)) return true;
    if (menu) ::DestroyMenu(menu);
    return false;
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
    case WM_DESTROY:
        if (m_endsRun) ::PostQuitMessage(0);
        break;
    default:
        break;
    }
    return Default(message, wParam, lParam);
}

}  // namespace fw
