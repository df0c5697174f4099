#pragma once
#include <windows.h>

#include <string>

namespace fw {

// A control of a dialog, not owned: valid while its window exists. Each method is one message.
class CControl {
public:
    CControl() = default;
    explicit CControl(HWND hwnd) noexcept : m_hwnd(hwnd) {}

    void Attach(HWND hwnd) noexcept { m_hwnd = hwnd; }
    HWND Hwnd() const noexcept { return m_hwnd; }

    void Enable(bool enable) const { ::EnableWindow(m_hwnd, enable ? TRUE : FALSE); }
    bool IsEnabled() const { return ::IsWindowEnabled(m_hwnd) != FALSE; }

    std::wstring Text() const;
    void SetText(const std::wstring& text) const { ::SetWindowTextW(m_hwnd, text.c_str()); }

    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return ::SendMessageW(m_hwnd, message, wParam, lParam);
    }

private:
    HWND m_hwnd = nullptr;
};

}  // namespace fw
