#pragma once
#include <windows.h>

#include <string>
#include <vector>

// A text that its control does not hold.
struct CutText {
    int control;
    std::wstring text;
    int needed;   // pixels
    int width;
};

// The texts of `window`'s labels, check boxes, radio buttons, group boxes and buttons that their
// controls do not hold, at the DPI the test runs at, each line as it is written.
std::vector<CutText> CutTexts(HWND window);
// The size of `text` in `window`'s font; "&" marks a mnemonic unless `noPrefix`.
SIZE TextSize(HWND window, const std::wstring& text, bool noPrefix = false);
std::wstring WindowText(HWND window);
std::wstring ClassName(HWND window);
