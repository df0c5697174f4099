#pragma once
#include "framework/Window.h"

namespace fw {

// The identifier of the child that a frame sizes to its client area.
inline constexpr int kFirstPaneId = 59648;
// The notification code under which a frame's table lists a menu command; its accelerator
// sends the same command.
inline constexpr int kMenuCommand = 0;

// A top-level window loaded from one resource id: menu, accelerators and title string.
class CFrameWindow : public CWindow {
public:
    // At 100% scaling; the window follows the DPI of its monitor. Wide enough for the menu bar,
    // and narrow enough that a window of 740 pixels stands beside it on a 1280-pixel screen.
    static constexpr int kDefaultWidth = 520;
    static constexpr int kDefaultHeight = 420;

    bool LoadFrame(UINT resourceId);
    HACCEL Accelerators() const noexcept { return m_accelerators; }
    // Set on the application's main window: destroying it ends the message loop.
    void EndRunOnDestroy() noexcept { m_endsRun = true; }

protected:
    // Return -1 to fail the creation.
    virtual int OnCreate(CREATESTRUCTW& cs);
    virtual void OnSetFocus() {}
    // The message table: filled in by CFrameBase. Returns true when the command was handled.
    virtual bool RouteCommand(int id, int code);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void SizePaneToClient();
    // The window's monitor changed its scaling: take the size and place the system suggests.
    void OnDpiChanged(const RECT& suggested);

    HACCEL m_accelerators = nullptr;
    bool m_endsRun = false;
};

}  // namespace fw
