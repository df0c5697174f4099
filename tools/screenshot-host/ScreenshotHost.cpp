// Opens the main window, or one window of it by its command, with a device library that
// answers every call with success, and prints the window's screen rectangle for tools/screenshot.
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

#include "app/DemoApp.h"
#include "app/MainFrame.h"
#include "support/DemoAppSeam.h"

namespace {

// Any signature may call this: the caller removes the arguments.
int __cdecl Succeed() { return 0; }

void AnswerEverything(DeviceFunctionTable& table) {
    for (const DeviceExport& entry : DeviceExports()) entry.store(table, reinterpret_cast<void (*)()>(&Succeed));
}

// The newest visible dialog of this thread other than the main window.
HWND FindDialog() {
    HWND found = nullptr;
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND hwnd, LPARAM result) -> BOOL {
            wchar_t className[16] = L"";
            ::GetClassNameW(hwnd, className, 16);
            if (wcscmp(className, L"#32770") == 0 && ::IsWindowVisible(hwnd)) {
                *reinterpret_cast<HWND*>(result) = hwnd;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

void PrintRect(HWND hwnd) {
    ::RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    RECT rect{};
    ::GetWindowRect(hwnd, &rect);
    std::printf("RECT %ld %ld %ld %ld\n", rect.left, rect.top, rect.right, rect.bottom);
    std::fflush(stdout);
}

// A few lines for the snooper to show.
void WriteSampleSequences() {
    const fw::CHandle slot(::CreateFileW(kMailslotName, GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                         FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!slot) return;
    for (int i = 0; i < 40; ++i) {
        const std::string line = "TX <ESC>P1;0$h" + std::to_string(i + 1) + "<ESC>\\ RX 0";
        DWORD written = 0;
        ::WriteFile(slot.get(), line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
    }
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const UINT command = argc > 1 ? static_cast<UINT>(std::wcstoul(argv[1], nullptr, 10)) : 0;
    const bool older = argc > 2 && std::wcscmp(argv[2], L"older") == 0;

    CDemoApp app;
    if (!app.CreateMainFrame()) return 1;
    AnswerEverything(DemoAppSeam::Device(app));
    DemoAppSeam::SetNewCommandSet(app, !older);
    DemoAppSeam::SetMailslot(app, ::CreateMailslotW(kMailslotName, 0, MAILSLOT_WAIT_FOREVER, nullptr));
    app.Frame()->TrimMenuToCommandSet();
    WriteSampleSequences();
    const HWND frame = app.MainWindow()->Hwnd();
    ::MoveWindow(frame, 0, 0, 640, 420, TRUE);

    HWND shown = frame;
    if (command != 0) {
        // A modal dialog runs its own loop: print its rectangle from inside it.
        ::SetTimer(nullptr, 0, 300, [](HWND, UINT, UINT_PTR id, DWORD) {
            if (const HWND dialog = FindDialog()) {
                ::KillTimer(nullptr, id);
                // Beside the main window. Under Xvfb without a window manager, Wine leaves a
                // dialog that first appears over its owner unpainted until it moves.
                ::SetWindowPos(dialog, HWND_TOP, 650, 0, 0, 0, SWP_NOSIZE);
                PrintRect(dialog);
            }
        });
        ::PostMessageW(frame, WM_COMMAND, command, 0);
    } else {
        ::UpdateWindow(frame);
        PrintRect(shown);
    }
    MSG msg{};
    const DWORD end = ::GetTickCount() + 30000;
    while (::GetTickCount() < end) {
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (app.PreTranslateMessage(msg)) continue;
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
    return 0;
}
