/*
 * Runs the message queue by hand, since a test has no main loop of its own.
 */
#include "support/MessagePump.h"

#include "framework/Application.h"

void PumpMessages(fw::CApplication& app) {
    MSG msg{};
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        // A message the program has handled here must not be dispatched a second time.
        if (app.PreTranslateMessage(msg)) continue;
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
}

void CloseMainWindow(HWND frame) {
    if (::IsWindow(frame)) ::DestroyWindow(frame);
    MSG msg{};
    while (::PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {}
}

void PressKey(fw::CApplication& app, HWND target, WPARAM key) {
    // Bits 16 to 23 of a key message carry the scan code; the key-up also sets bits 30 and 31.
    const LPARAM scan = static_cast<LPARAM>(::MapVirtualKeyW(static_cast<UINT>(key), MAPVK_VK_TO_VSC)) << 16;
    ::PostMessageW(target, WM_KEYDOWN, key, scan | 1);
    ::PostMessageW(target, WM_KEYUP, key, scan | 1 | (1LL << 30) | (1LL << 31));
    PumpMessages(app);
}
