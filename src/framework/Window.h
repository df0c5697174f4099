#pragma once
#include <windows.h>

#include <string>

namespace fw {

// A window whose messages reach a C++ object; the object is found through GWLP_USERDATA.
class CWindow {
public:
    CWindow() = default;
    CWindow(const CWindow&) = delete;
    CWindow& operator=(const CWindow&) = delete;
    virtual ~CWindow();

    HWND Hwnd() const noexcept { return m_hwnd; }

    // Fills a CREATESTRUCT with these values, lets PreCreateWindow change it, then creates the window.
    bool Create(DWORD exStyle, const wchar_t* title, DWORD style, POINT position, SIZE size, HWND parent,
                HMENU menuOrId);

    // A window class for these values, registered once; the name is derived from them.
    static const wchar_t* RegisterWindowClass(UINT style, HCURSOR cursor, HBRUSH background, HICON icon);

protected:
    virtual bool PreCreateWindow(CREATESTRUCTW& cs);
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The last notification for the window, after the non-client area is gone.
    virtual void PostNcDestroy() {}

    LRESULT Default(UINT message, WPARAM wParam, LPARAM lParam);

private:
    static LRESULT CALLBACK StaticWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

    HWND m_hwnd = nullptr;
};

}  // namespace fw
