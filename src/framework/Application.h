#pragma once
#include <windows.h>

#include <memory>
#include <optional>
#include <string>

#include "framework/Profile.h"

namespace fw {

class CFrameWindow;

// Start-up and shut-down hooks around the message loop, the main window and the per-user profile.
class CApplication {
public:
    explicit CApplication(std::wstring appName);
    CApplication(const CApplication&) = delete;
    CApplication& operator=(const CApplication&) = delete;
    virtual ~CApplication();

    // InitInstance, then the message loop while it returned true, then ExitInstance.
    int Run();

    // Keyboard input to the modeless dialogs, accelerators to the main window.
    // Returns true when the message was consumed.
    bool PreTranslateMessage(MSG& msg);

    CFrameWindow* MainWindow() const noexcept { return m_mainWindow.get(); }
    // The profile; valid after SetRegistryKey.
    const CProfile& Profile() const { return *m_profile; }

    // The application message box: owned by the main window, captioned with the application title.
    int AppMessageBox(const wchar_t* text, UINT type = MB_OK) const;

    // What the help commands do without help content: tell the user so.
    void OnHelp() const;

    virtual bool InitInstance() = 0;
    virtual int ExitInstance();

protected:
    void SetMainWindow(std::unique_ptr<CFrameWindow> window);
    void DestroyMainWindow();
    void SetRegistryKey(const std::wstring& companyKey);
    // The look of common controls, dialog controls included.
    static void EnableControlStyles();

private:
    std::wstring m_appName;
    std::unique_ptr<CFrameWindow> m_mainWindow;
    std::optional<CProfile> m_profile;
    int m_exitCode = 0;
};

}  // namespace fw
