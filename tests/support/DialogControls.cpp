/*
 * Reads texts back from a dialog's controls by sending them window messages. Each call looks the
 * control up again by its id, so nothing is cached between calls.
 */
#include "support/DialogControls.h"

#include <commctrl.h>

std::wstring DialogControls::Text(int id) const {
    const HWND item = Item(id);
    // One more than the length, for the terminating null that GetWindowTextW writes.
    std::vector<wchar_t> text(static_cast<std::size_t>(::GetWindowTextLengthW(item)) + 1);
    ::GetWindowTextW(item, text.data(), static_cast<int>(text.size()));
    return text.data();
}

int DialogControls::ListRowCount(int list) const {
    return static_cast<int>(::SendMessageW(Item(list), LVM_GETITEMCOUNT, 0, 0));
}

std::vector<std::wstring> DialogControls::ListRowTexts(int list, int row, int columns) const {
    std::vector<std::wstring> texts;
    for (int column = 0; column < columns; ++column) {
        // Cell texts longer than 255 characters come back cut off.
        wchar_t text[256] = L"";
        LVITEMW item{};
        item.iSubItem = column;
        item.pszText = text;
        item.cchTextMax = 256;
        ::SendMessageW(Item(list), LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
        texts.emplace_back(text);
    }
    return texts;
}
