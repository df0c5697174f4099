// Ends BrivantDemo runs one after another, each in one of the ways a user ends the program, for a
// script that starts the runs. It reads a way per line on its input, readies the saved settings for
// it, answers "ready", waits for the run's window, ends the run that way and answers "closed" once
// the window is gone:
//   close-box   the main window's close box (settings saved: the program connects first)
//   koniec      the menu's "Koniec"
//   escape      Esc in the start-up settings dialog (no settings saved)
// A run whose window does not come within two minutes is answered "no window".
#include <windows.h>

#include <cstdio>
#include <iostream>
#include <string>

#include "app/DemoApp.h"
#include "framework/Profile.h"
#include "framework/StandardIds.h"

namespace {

constexpr DWORD kWindowWaitMs = 120000;

// The program's own profile: where its start-up looks for the saved connection.
const fw::CProfile& Profile() {
    static const fw::CProfile profile(L"Velnor - BrivantDemo", L"BrivantDemo");
    return profile;
}

void SaveSettings() {
    Profile().WriteInt(kSettingsSection, L"Name index", 1);
    Profile().WriteString(kSettingsSection, L"Name", L"COM1");
    Profile().WriteInt(kSettingsSection, L"Baud rate index", 1);
    Profile().WriteInt(kSettingsSection, L"Baud rate", 9600);
}

void ForgetSettings() { ::RegDeleteKeyW(HKEY_CURRENT_USER, Profile().SectionPath(kSettingsSection).c_str()); }

struct Search {
    const wchar_t* caption;
    bool withMenu;
    HWND found;
};

BOOL CALLBACK Inspect(HWND hwnd, LPARAM parameter) {
    auto& search = *reinterpret_cast<Search*>(parameter);
    wchar_t caption[64] = L"";
    ::GetWindowTextW(hwnd, caption, 64);
    if (!::IsWindowVisible(hwnd) || std::wstring(caption) != search.caption) return TRUE;
    if (search.withMenu != (::GetMenu(hwnd) != nullptr)) return TRUE;
    search.found = hwnd;
    return FALSE;
}

HWND WaitForWindow(const wchar_t* caption, bool withMenu) {
    for (DWORD waited = 0; waited < kWindowWaitMs; waited += 20) {
        Search search{caption, withMenu, nullptr};
        ::EnumWindows(&Inspect, reinterpret_cast<LPARAM>(&search));
        if (search.found) return search.found;
        ::Sleep(20);
    }
    return nullptr;
}

// Keys go where the user's would: to the control with the focus in the dialog's thread.
void PressEscape(HWND dialog) {
    GUITHREADINFO gui{};
    gui.cbSize = sizeof gui;
    HWND target = dialog;
    if (::GetGUIThreadInfo(::GetWindowThreadProcessId(dialog, nullptr), &gui) && gui.hwndFocus) target = gui.hwndFocus;
    ::PostMessageW(target, WM_KEYDOWN, VK_ESCAPE, 0x00010001);
    ::PostMessageW(target, WM_KEYUP, VK_ESCAPE, 0xC0010001);
}

bool EndRun(const std::string& way) {
    const bool escape = way == "escape";
    const HWND window = escape ? WaitForWindow(L"Ustawienia", false) : WaitForWindow(L"BrivantDemo", true);
    if (!window) return false;
    if (escape) PressEscape(window);
    else if (way == "koniec") ::PostMessageW(window, WM_COMMAND, MAKEWPARAM(IDM_APP_EXIT, 0), 0);
    else ::PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    while (::IsWindow(window)) ::Sleep(20);
    return true;
}

}  // namespace

int wmain() {
    std::string way;
    while (std::getline(std::cin, way)) {
        if (!way.empty() && way.back() == '\r') way.pop_back();
        if (way != "close-box" && way != "koniec" && way != "escape") {
            std::printf("unknown way: %s\n", way.c_str());
            return 2;
        }
        if (way == "escape") ForgetSettings();
        else SaveSettings();
        std::printf("ready\n");
        std::fflush(stdout);
        std::printf(EndRun(way) ? "closed\n" : "no window\n");
        std::fflush(stdout);
    }
    return 0;
}
