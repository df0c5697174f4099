#include "support/TextFit.h"

#include "framework/Dpi.h"

namespace {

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

}  // namespace

// The needed width is the text's width in the control's own font, plus what the control draws
// beside the text; a text breaks only where it has a line break of its own.
std::vector<CutText> CutTexts(HWND window) {
    std::vector<CutText> cuts;
    for (HWND child = ::GetWindow(window, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        const std::wstring cls = ClassName(child);
        const std::wstring text = WindowText(child);
        const auto style = static_cast<DWORD>(::GetWindowLongPtrW(child, GWL_STYLE));
        if ((cls != L"Static" && cls != L"Button") || text.empty() || (style & WS_VISIBLE) == 0) continue;
        const bool noPrefix = cls == L"Static" && (style & SS_NOPREFIX) != 0;
        const SIZE size = TextSize(child, text, noPrefix);
        RECT client{};
        ::GetClientRect(child, &client);
        const int needed = size.cx + fw::ScaleToDpi(Beside(child), fw::WindowDpi(child));
        if (needed > client.right || size.cy > client.bottom) cuts.push_back({::GetDlgCtrlID(child), text, needed, client.right});
    }
    return cuts;
}

SIZE TextSize(HWND window, const std::wstring& text, bool noPrefix) {
    const HDC dc = ::GetDC(window);
    const HGDIOBJ old = ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageW(window, WM_GETFONT, 0, 0)));
    RECT rect{};
    ::DrawTextW(dc, text.c_str(), -1, &rect, DT_CALCRECT | (noPrefix ? DT_NOPREFIX : 0));
    ::SelectObject(dc, old);
    ::ReleaseDC(window, dc);
    return {rect.right - rect.left, rect.bottom - rect.top};
}

std::wstring WindowText(HWND window) {
    wchar_t buffer[256]{};
    ::GetWindowTextW(window, buffer, 256);
    return buffer;
}

std::wstring ClassName(HWND window) {
    wchar_t buffer[64]{};
    ::GetClassNameW(window, buffer, 64);
    return buffer;
}
