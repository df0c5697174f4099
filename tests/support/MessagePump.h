#pragma once
#include <windows.h>

namespace fw {
class CApplication;
}

// Runs the waiting messages through the program's own loop steps (dialog keys, accelerators).
void PumpMessages(fw::CApplication& app);
// Destroys the main window as the end of a run does, and drops the WM_QUIT that this posts:
// left in the queue, it would end the next modal loop at once.
void CloseMainWindow(HWND frame);
// Posts a key press (down and up) to `target` and pumps it through the program's loop.
void PressKey(fw::CApplication& app, HWND target, WPARAM key);
