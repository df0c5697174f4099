/*
 * Subclasses a spin control so that the dialog manager leaves the arrow keys to it.
 */
#include "framework/UpDown.h"

namespace fw {
namespace {
LRESULT CALLBACK ArrowKeysProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR) {
    if (message == WM_GETDLGCODE) return DLGC_WANTARROWS;
    // The subclass is removed before the window is gone; the message still travels on below.
    if (message == WM_NCDESTROY) ::RemoveWindowSubclass(hwnd, &ArrowKeysProc, id);
    return ::DefSubclassProc(hwnd, message, wParam, lParam);
}
}  // namespace

void CUpDown::TakeArrowKeys() const { ::SetWindowSubclass(Hwnd(), &ArrowKeysProc, 0, 0); }

}  // namespace fw
