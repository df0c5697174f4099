#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "Pacer.h"

// The panel's paper roll: a list of the printed lines, newest at the bottom, and a scroll bar of
// its own beside it. The list has none itself, because it would redraw its bar with every batch
// of lines, and Wine draws a scroll bar in software (some 3-10 ms each time); this bar follows
// the list twice a second while lines come, and at once when the reader scrolls.
class CRollView {
public:
    CRollView();
    // Takes the list and its bar from the dialog: together they mark the roll's place, where the
    // bar gets the system's width beside the list.
    void Attach(HWND list, HWND bar);
    // The width the lines have, in pixels.
    int TextWidth() const;
    void SetFont(HFONT font);
    // The sunken edge around list and bar, for the parent's paint.
    RECT Frame() const { return m_frame; }

    // Adds printed lines; the roll follows them unless the reader has scrolled back.
    void Add(const std::vector<std::wstring>& lines);
    // The parent's WM_VSCROLL from the bar.
    void Scroll(WPARAM request);

private:
    static LRESULT CALLBACK ListProcedure(HWND list, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Count() const;
    LRESULT Top() const;
    void ShowPosition();

    HWND m_list = nullptr;
    WNDPROC m_listProcedure = nullptr;
    HWND m_bar = nullptr;
    RECT m_frame{};
    int m_linesShown = 1;
    CPacer m_barPacer;
};
