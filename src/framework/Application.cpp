#include "framework/Application.h"

#include <commctrl.h>

#include "framework/FrameWindow.h"
#include "framework/MessageBoxes.h"

namespace fw {
namespace {
// The text of the help commands, in the string table of the program.
constexpr UINT kHelpUnavailableStringId = 61700;
}

CApplication::CApplication(std::wstring appName) : m_appName(std::move(appName)) { s_current = this; }

CApplication::~CApplication() {
    DestroyMainWindow();
    if (s_current == this) s_current = nullptr;
}

int CApplication::Run() {
    if (!InitInstance()) {
        DestroyMainWindow();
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

int CApplication::AppMessageBox(const wchar_t* text, UINT type) const {
    return ShowMessageBox(m_mainWindow ? m_mainWindow->Hwnd() : nullptr, text, m_appName.c_str(), type);
}

void CApplication::OnHelp() const {
    wchar_t text[512] = L"";
    ::LoadStringW(::GetModuleHandleW(nullptr), kHelpUnavailableStringId, text, static_cast<int>(std::size(text)));
    AppMessageBox(text, MB_OK | MB_ICONINFORMATION);
}

int CApplication::ExitInstance() { return m_exitCode; }

void CApplication::SetMainWindow(std::unique_ptr<CFrameWindow> window) { m_mainWindow = std::move(window); }

void CApplication::DestroyMainWindow() {
    if (m_mainWindow && m_mainWindow->Hwnd()) ::DestroyWindow(m_mainWindow->Hwnd());
}

void CApplication::SetRegistryKey(const std::wstring& companyKey) { m_profile.emplace(companyKey, m_appName); }

void CApplication::EnableControlStyles() {
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_WIN95_CLASSES | ICC_DATE_CLASSES | ICC_STANDARD_CLASSES};
    ::InitCommonControlsEx(&controls);
}

}  // namespace fw
