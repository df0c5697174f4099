/*
 * Passes lines and the latest state between threads under one mutex, with m_posted allowing a
 * single outstanding message until the panel takes something.
 */
#include "PanelFeed.h"

#include <utility>

void CPanelFeed::Attach(HWND window) {
    std::lock_guard lock(m_mutex);
    m_window = window;
    // A message posted to an earlier window cannot wake this one.
    m_posted = false;
    if (!m_lines.empty() || m_stateNew) Notify();
}

void CPanelFeed::Detach() {
    std::lock_guard lock(m_mutex);
    m_window = nullptr;
    // Waiting lines are dropped, but an untaken state stays for the next Attach.
    m_lines.clear();
}

void CPanelFeed::Line(const std::wstring& text) {
    std::lock_guard lock(m_mutex);
    if (!m_window) return;
    m_lines.push_back(text);
    Notify();
}

void CPanelFeed::State(PanelState state) {
    std::lock_guard lock(m_mutex);
    m_state = std::move(state);
    m_stateNew = true;
    if (m_window) Notify();
}

std::vector<std::wstring> CPanelFeed::TakeLines() {
    std::lock_guard lock(m_mutex);
    // Cleared under the lock, so a line added after this take posts a new message.
    m_posted = false;
    return std::exchange(m_lines, {});
}

bool CPanelFeed::TakeState(PanelState& state) {
    std::lock_guard lock(m_mutex);
    m_posted = false;
    if (!m_stateNew) return false;
    state = m_state;
    m_stateNew = false;
    return true;
}

void CPanelFeed::Notify() {
    // One message stands for everything that waits: a fast printer never floods the queue.
    if (m_posted) return;
    // A failed post leaves the flag false, and the next line or state tries again.
    m_posted = ::PostMessageW(m_window, kMessage, 0, 0) != FALSE;
}
