#include "support/DialogControls.h"

#include <vector>

std::wstring DialogControls::Text(int id) const {
    const HWND item = Item(id);
    std::vector<wchar_t> text(static_cast<std::size_t>(::GetWindowTextLengthW(item)) + 1);
    ::GetWindowTextW(item, text.data(), static_cast<int>(text.size()));
    return text.data();
}
