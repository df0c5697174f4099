/*
 * Connects window procedures to C++ objects. Create passes the object's address as the creation
 * parameter, StaticWindowProc stores it in GWLP_USERDATA at WM_NCCREATE, and later messages go
 * from there to the virtual WindowProc, whose base version falls through to DefWindowProcW.
 * WM_NCDESTROY undoes the link.
 */
#include "framework/Window.h"

#include <map>
#include <tuple>

namespace fw {

// The link is cut before DestroyWindow, so the messages of the destruction go to DefWindowProcW
// and not to a half-destroyed object. PostNcDestroy is therefore not called on this path.
CWindow::~CWindow() {
    if (m_hwnd) {
        ::SetWindowLongPtrW(m_hwnd, GWLP_USERDATA, 0);
        ::DestroyWindow(m_hwnd);
    }
}

bool CWindow::PreCreateWindow(CREATESTRUCTW& cs) {
    // An override that sets its own class keeps it. If registration fails, the class stays null
    // and CreateWindowExW fails.
    if (!cs.lpszClass) cs.lpszClass = RegisterWindowClass(0, nullptr, nullptr, nullptr);
    return true;
}

bool CWindow::Create(DWORD exStyle, const wchar_t* title, DWORD style, POINT position, SIZE size, HWND parent,
                     HMENU menuOrId) {
    CREATESTRUCTW cs{};
    cs.dwExStyle = exStyle;
    cs.lpszName = title;
    cs.style = static_cast<LONG>(style);
    cs.x = position.x;
    cs.y = position.y;
    cs.cx = size.cx;
    cs.cy = size.cy;
    cs.hwndParent = parent;
    cs.hMenu = menuOrId;
    cs.hInstance = ::GetModuleHandleW(nullptr);
    if (!PreCreateWindow(cs)) return false;
    return ::CreateWindowExW(cs.dwExStyle, cs.lpszClass, cs.lpszName, static_cast<DWORD>(cs.style), cs.x, cs.y,
                             cs.cx, cs.cy, cs.hwndParent, cs.hMenu, cs.hInstance, this) != nullptr;
}

const wchar_t* CWindow::RegisterWindowClass(UINT style, HCURSOR cursor, HBRUSH background, HICON icon) {
    // Names must outlive the registration, so they live in this map for the whole run.
    static std::map<std::tuple<UINT, HCURSOR, HBRUSH, HICON>, std::wstring> s_names;
    // The same four values give the same class: style 3 with null handles is named "fw:3:0:0:0"
    // and is registered on the first request only.
    const auto key = std::make_tuple(style, cursor, background, icon);
    if (const auto found = s_names.find(key); found != s_names.end()) return found->second.c_str();

    std::wstring name = L"fw:" + std::to_wstring(style) + L":" +
                        std::to_wstring(reinterpret_cast<UINT_PTR>(cursor)) + L":" +
                        std::to_wstring(reinterpret_cast<UINT_PTR>(background)) + L":" +
                        std::to_wstring(reinterpret_cast<UINT_PTR>(icon));
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.style = style;
    wc.lpfnWndProc = &CWindow::StaticWindowProc;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.hCursor = cursor;
    wc.hbrBackground = background;
    wc.hIcon = icon;
    wc.lpszClassName = name.c_str();
    if (!::RegisterClassExW(&wc) && ::GetLastError() != ERROR_CLASS_ALREADY_EXISTS) return nullptr;
    // Map nodes do not move, so the returned pointer stays valid as more names are added.
    return s_names.emplace(key, std::move(name)).first->second.c_str();
}

LRESULT CWindow::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) { return Default(message, wParam, lParam); }

LRESULT CWindow::Default(UINT message, WPARAM wParam, LPARAM lParam) {
    return ::DefWindowProcW(m_hwnd, message, wParam, lParam);
}

LRESULT CALLBACK CWindow::StaticWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    try {
        auto* self = reinterpret_cast<CWindow*>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
        if (message == WM_NCCREATE) {
            self = static_cast<CWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
            self->m_hwnd = hwnd;
            ::SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        }
        // Messages that arrive before WM_NCCREATE, such as WM_GETMINMAXINFO, have no object yet.
        if (!self) return ::DefWindowProcW(hwnd, message, wParam, lParam);
        const LRESULT result = self->WindowProc(message, wParam, lParam);
        if (message == WM_NCDESTROY) {
            ::SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
            // m_hwnd is cleared after WindowProc, which still needs it for Default, and before
            // PostNcDestroy, so an override may delete the object without its destructor
            // destroying the window again. Nothing may touch self after that call.
            self->m_hwnd = nullptr;
            self->PostNcDestroy();
        }
        return result;
    } catch (...) {
        // Nothing may unwind through user32: this one message fails.
        return 0;
    }
}

}  // namespace fw
