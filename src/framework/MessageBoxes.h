#pragma once
#include <windows.h>

#include <string>

namespace fw {

// Every message box of the program goes through this one function, so that a test can answer it.
using MessageBoxFunction = int(WINAPI*)(HWND owner, const wchar_t* text, const wchar_t* caption, UINT type);

int ShowMessageBox(HWND owner, const wchar_t* text, const wchar_t* caption, UINT type);

// Replaces the function behind ShowMessageBox and returns the previous one.
MessageBoxFunction SetMessageBoxFunction(MessageBoxFunction function);

// The program's own three message boxes: no owner window, an OK button only.
int ShowErrorBox(const std::wstring& text);     // "Błąd !", stop icon
int ShowWarningBox(const std::wstring& text);   // "Ostrzeżenie !", exclamation icon
int ShowInfoBox(const std::wstring& text);      // "Informacja...", information icon

}  // namespace fw
