/*
 * Finds the DPI of a window or of the system. WindowDpi prefers GetDpiForWindow and falls back to
 * the device context's LOGPIXELSX, then to kBaseDpi.
 */
#include "framework/Dpi.h"

namespace fw {
namespace {
// Windows 10 1607 and later; looked up, so that the program still starts on Windows 7.
using DpiForWindow = UINT(WINAPI*)(HWND);

DpiForWindow DpiForWindowFunction() {
    // Looked up once, at the first call; a null result is kept too and sends every caller to the
    // fallback.
    static const auto function = reinterpret_cast<DpiForWindow>(
        reinterpret_cast<void (*)()>(::GetProcAddress(::GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    return function;
}

UINT DeviceDpi(HWND window) {
    const HDC dc = ::GetDC(window);
    if (dc == nullptr) return kBaseDpi;
    const int dpi = ::GetDeviceCaps(dc, LOGPIXELSX);
    ::ReleaseDC(window, dc);
    return dpi > 0 ? static_cast<UINT>(dpi) : kBaseDpi;
}
}  // namespace

UINT WindowDpi(HWND window) {
    if (const DpiForWindow function = DpiForWindowFunction(); function != nullptr && window != nullptr) {
        // Zero means the window handle was invalid.
        if (const UINT dpi = function(window); dpi != 0) return dpi;
    }
    return DeviceDpi(window);
}

// A null window gives the device context of the whole screen.
UINT SystemDpi() { return DeviceDpi(nullptr); }

}  // namespace fw
