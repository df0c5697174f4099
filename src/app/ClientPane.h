#pragma once
#include "framework/Window.h"

// The empty child that fills the main window's client area.
class CClientPane final : public fw::CWindow {
protected:
    bool PreCreateWindow(CREATESTRUCTW& cs) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};
