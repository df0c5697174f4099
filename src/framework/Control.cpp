/*
 * Reads a window's text into a buffer sized beforehand.
 */
#include "framework/Control.h"

namespace fw {

std::wstring CControl::Text() const {
    const int length = ::GetWindowTextLengthW(m_hwnd);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = ::GetWindowTextW(m_hwnd, text.data(), length + 1);
    // The reported length may exceed the real one, so the copied count decides.
    text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
    return text;
}

}  // namespace fw
