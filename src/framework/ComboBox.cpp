/*
 * Fetches a list entry's text by length first, then content; an invalid index gives an empty text.
 */
#include "framework/ComboBox.h"

namespace fw {

std::wstring CComboBox::ItemText(int index) const {
    const auto length = Send(CB_GETLBTEXTLEN, static_cast<WPARAM>(index));
    if (length == CB_ERR) return {};
    // The extra character holds the terminating zero, trimmed below.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const auto copied = Send(CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
    return text;
}

}  // namespace fw
