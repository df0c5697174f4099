/*
 * Sends the program's message boxes through one replaceable function pointer, so that a substitute
 * can answer them without a window being shown. The error, warning and info boxes differ only in
 * caption and icon.
 */
#include "framework/MessageBoxes.h"

#include <utility>

namespace fw {
namespace {
MessageBoxFunction s_messageBox = &::MessageBoxW;
}

int ShowMessageBox(HWND owner, const wchar_t* text, const wchar_t* caption, UINT type) {
    return s_messageBox(owner, text, caption, type);
}

MessageBoxFunction SetMessageBoxFunction(MessageBoxFunction function) {
    // Null restores MessageBoxW. The previous function is returned, so a caller can put it back
    // afterwards.
    return std::exchange(s_messageBox, function ? function : &::MessageBoxW);
}

// Without an owner they leave the main window and the dialogs usable while shown.
int ShowErrorBox(const std::wstring& text) { return ShowMessageBox(nullptr, text.c_str(), L"Błąd !", MB_OK | MB_ICONSTOP); }

int ShowWarningBox(const std::wstring& text) {
    return ShowMessageBox(nullptr, text.c_str(), L"Ostrzeżenie !", MB_OK | MB_ICONEXCLAMATION);
}

int ShowInfoBox(const std::wstring& text) {
    return ShowMessageBox(nullptr, text.c_str(), L"Informacja...", MB_OK | MB_ICONINFORMATION);
}

}  // namespace fw
