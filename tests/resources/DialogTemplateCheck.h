#pragma once

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

#include "framework/UniqueHandle.h"
#include "support/TextFit.h"

// One control as seen from outside: its id, window class, text and the style bits that count.
struct ExpectedControl {
    int id;                // -1 for a control without an id of its own
    const wchar_t* cls;
    const wchar_t* text;   // nullptr: not the template's own (a date picker, a list box, a spin's buddy edit)
    DWORD style = 0;       // bits that must be set; WS_DISABLED only where the template disables
    DWORD absent = 0;      // bits that must be clear; WS_VISIBLE here for a hidden control
};

struct ExpectedDialog {
    int resourceId;
    const wchar_t* caption;
    int width, height;     // dialog units
    const wchar_t* fontFace;
    int fontPoints;
    bool modalFrame;
    bool extended;         // DIALOGEX template
    bool hidden;           // not visible by itself (the others are shown by their opening code)
    std::vector<ExpectedControl> controls;
    // (check box, group box) pairs: the box covers the group's top-left corner.
    std::vector<std::pair<int, int>> cornerBoxes;
};

// Creates the dialog from its template with a procedure that does nothing, so every state seen
// is the template's own, and compares it with the table (failures are reported through gtest).
void CheckDialogTemplate(const ExpectedDialog& expected);

struct DialogWindowTraits {
    using Handle = HWND;
    static Handle empty() noexcept { return nullptr; }
    static bool isValid(Handle h) noexcept { return h != nullptr; }
    static void close(Handle h) noexcept { ::DestroyWindow(h); }
};
using InertDialog = fw::CUniqueHandle<DialogWindowTraits>;

// The dialog created from its template with a procedure that does nothing: every state seen is
// the template's own, laid out by the dialog manager.
InertDialog CreateInertDialog(int resourceId);
