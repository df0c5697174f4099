#include "app/MessageBoxes.h"

#include "framework/MessageBoxes.h"

// Without an owner they leave the main window and the dialogs usable while shown.
int ShowErrorBox(const std::wstring& text) {
    return fw::ShowMessageBox(nullptr, text.c_str(), L"Błąd !", MB_OK | MB_ICONSTOP);
}

int ShowWarningBox(const std::wstring& text) {
    return fw::ShowMessageBox(nullptr, text.c_str(), L"Ostrzeżenie !", MB_OK | MB_ICONEXCLAMATION);
}

int ShowInfoBox(const std::wstring& text) {
    return fw::ShowMessageBox(nullptr, text.c_str(), L"Informacja...", MB_OK | MB_ICONINFORMATION);
}
