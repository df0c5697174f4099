/*
 * Reads one item's text by asking for its length first; an invalid index gives an empty string.
 */
#include "framework/ListBox.h"

namespace fw {

std::wstring CListBox::ItemText(int index) const {
    const auto length = Send(LB_GETTEXTLEN, static_cast<WPARAM>(index));
    if (length == LB_ERR) return {};
    // One extra character for the terminating null that LB_GETTEXT writes; the resize below drops
    // it.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const auto copied = Send(LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
    return text;
}

}  // namespace fw
