#pragma once
#include <windows.h>

namespace fw {

// The program declares per-monitor DPI awareness: the system scales nothing of it as a bitmap,
// so whatever it sizes in pixels itself is sized for the DPI of its window (96 at 100%).
inline constexpr UINT kBaseDpi = 96;

// Sent to a window whose monitor changed its scaling, or that moved to a monitor of another one.
inline constexpr UINT kDpiChangedMessage = 0x02E0;            // WM_DPICHANGED
// Sent to each child of a window after that window's DPI changed.
inline constexpr UINT kDpiChangedAfterParentMessage = 0x02E3; // WM_DPICHANGED_AFTERPARENT

// The DPI of the window; the system's on systems that know no DPI per window (before Windows 10).
UINT WindowDpi(HWND window);
// The DPI that the system gives windows that are not yet on a monitor.
UINT SystemDpi();

// A length of `pixelsAt96` pixels at 100% scaling, at `dpi`.
inline int ScaleToDpi(int pixelsAt96, UINT dpi) noexcept {
    return ::MulDiv(pixelsAt96, static_cast<int>(dpi), static_cast<int>(kBaseDpi));
}

}  // namespace fw
