#pragma once
#include <windows.h>

#include <string>

#include "Pacer.h"
#include "PanelFeed.h"
#include "framework/UniqueHandle.h"
#include "PanelState.h"
#include "RollView.h"

// The printer's panel: a window of its own thread that shows the roll as it prints, the
// printer's state, and the switches of the ini. A switch is written to the ini, and the printer
// takes it from there at its next command, as it takes a change made in the file by hand and
// through the same code as a control call; the panel shows the switches in force.
class CPrinterPanel {
public:
    // Starts the panel's thread unless a panel is already shown; false when it could not start.
    // The thread holds a reference to the library until its window is closed.
    static bool Show(CPanelFeed& feed);

private:
    explicit CPrinterPanel(CPanelFeed& feed);
    static DWORD WINAPI Run(void* feed);
    static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

    void Create();
    HWND Add(const wchar_t* kind, const wchar_t* text, DWORD style, int id, RECT at, bool fixed = false);
    void TakeFeed();
    void TakeState();
    void ShowState();
    void ShowClock();
    void Command(int id);
    void Write(const wchar_t* section, const wchar_t* key, const std::wstring& value);

    CPanelFeed& m_feed;
    HWND m_hwnd = nullptr;
    fw::CGdiObject m_font;    // the dialogs' font
    fw::CGdiObject m_fixed;   // the roll's: fixed pitch, so that 40 columns stand as on paper
    CRollView m_roll;
    CPacer m_refreshPacer;     // taking the feed
    CPacer m_statePacer;       // showing the state
    PanelState m_state;
    std::vector<std::wstring> m_checked;   // the panel's own check of the ini after it wrote it
};
