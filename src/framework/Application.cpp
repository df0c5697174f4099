#include "framework/Application.h"

#include <commctrl.h>

#include "framework/FrameWindow.h"
#include "framework/MessageBoxes.h"
#include "framework/StandardIds.h"

namespace fw {

CApplication::CApplication(std::wstring appName) : m_appName(std::move(appName)) {}

CApplication::~CApplication() { DestroyMainWindow(); }

int CApplication::Run() {
    if (!InitInstance()) {
        DestroyMainWindow();
        // The quit message the main window leaves would end at once any box that shut-down shows.
        MSG quit{};
        while (::PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {}
        return ExitInstance();
    }
    MSG msg{};
    while (::GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (PreTranslateMessage(msg)) continue;
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    m_exitCode = static_cast<int>(msg.wParam);
    return ExitInstance();
}

bool CApplication::PreTranslateMessage(MSG& msg) {
    if (!msg.hwnd) return false;
    const HWND root = ::GetAncestor(msg.hwnd, GA_ROOT);
    const HWND frame = m_mainWindow ? m_mainWindow->Hwnd() : nullptr;
    if (root && root != frame) {
        wchar_t className[16] = L"";
        ::GetClassNameW(root, className, static_cast<int>(std::size(className)));
        // A modeless dialog handles its own Tab, Enter and Esc.
        return wcscmp(className, L"#32770") == 0 && ::IsDialogMessageW(root, &msg);
    }
    return root == frame && frame && m_mainWindow->Accelerators() &&
           ::TranslateAcceleratorW(frame, m_mainWindow->Accelerators(), &msg);
}

// An OK box that names no icon of its own gets the exclamation mark, as the application
// message box of the usual frameworks does: its failure texts are warnings.
int CApplication::AppMessageBox(const wchar_t* text, UINT type) const {
    const UINT buttons = type & MB_TYPEMASK;
    if ((type & MB_ICONMASK) == 0 && (buttons == MB_OK || buttons == MB_OKCANCEL)) type |= MB_ICONEXCLAMATION;
    return ShowMessageBox(m_mainWindow ? m_mainWindow->Hwnd() : nullptr, text, m_appName.c_str(), type);
}

void CApplication::OnHelp() const {
    wchar_t text[512] = L"";
    ::LoadStringW(::GetModuleHandleW(nullptr), IDS_HELP_UNAVAILABLE, text, static_cast<int>(std::size(text)));
    AppMessageBox(text, MB_OK | MB_ICONINFORMATION);
}

int CApplication::ExitInstance() { return m_exitCode; }

void CApplication::SetMainWindow(std::unique_ptr<CFrameWindow> window) {
    m_mainWindow = std::move(window);
    if (m_mainWindow) m_mainWindow->EndRunOnDestroy();
}

void CApplication::DestroyMainWindow() {
    if (m_mainWindow && m_mainWindow->Hwnd()) ::DestroyWindow(m_mainWindow->Hwnd());
}

void CApplication::SetRegistryKey(const std::wstring& companyKey) { m_profile.emplace(companyKey, m_appName); }

void CApplication::EnableControlStyles() {
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_WIN95_CLASSES | ICC_DATE_CLASSES | ICC_STANDARD_CLASSES};
    ::InitCommonControlsEx(&controls);
}

}  // namespace fw
