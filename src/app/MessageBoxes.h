#pragma once
#include <string>

// The program's own three message boxes: no owner window, an OK button only.
int ShowErrorBox(const std::wstring& text);     // "Błąd !", stop icon
int ShowWarningBox(const std::wstring& text);   // "Ostrzeżenie !", exclamation icon
int ShowInfoBox(const std::wstring& text);      // "Informacja...", information icon
