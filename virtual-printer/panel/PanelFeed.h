#pragma once
#include <windows.h>

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "PanelState.h"

// The one way from the printer to its panel: the printer leaves printed lines and its latest
// state here and posts one message; the panel's thread takes everything at once. Nothing here
// waits for the panel, so a closed or busy panel never changes the printer's answers.
class CPanelFeed {
public:
    static constexpr UINT kMessage = WM_APP + 1;   // to the panel: something waits in the feed

    bool Active() const { return m_window.load() != nullptr; }
    void Attach(HWND window);
    void Detach();

    void Line(const std::wstring& text);
    void State(PanelState state);

    // For the panel: the lines since the last call, and the latest state when a new one came.
    std::vector<std::wstring> TakeLines();
    bool TakeState(PanelState& state);

private:
    void Notify();   // holds m_mutex

    std::atomic<HWND> m_window{nullptr};
    std::mutex m_mutex;
    std::vector<std::wstring> m_lines;
    PanelState m_state;
    bool m_stateNew = false;
    bool m_posted = false;
};
