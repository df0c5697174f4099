#pragma once
#include <windows.h>

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "device/DeviceFunctionTable.h"
#include "device/DeviceSession.h"
#include "device/SequenceMailslot.h"
#include "framework/Application.h"
#include "framework/UniqueHandle.h"
#include "settings/ConnectionValues.h"

class CMainFrame;
class CPortSettingsDialog;
class CLBTRSHDRdialog;
class CLBTRSLNdialog;
class CLBTRXENDdialog;
class CLBTRXEND1dialog;
class CLBSETPTUdialog;
class CLBSETHDRdialog;
class CLBFSTRQdialog;
class CLBFSTRQrepDialog;
class CLBDEPdialog;
class CSnooperDialog;

inline constexpr wchar_t kSettingsSection[] = L"Communication port settings";

// The application object: owns everything that lives for the whole run. Its state is its own:
// the main window reaches it through the accessors below, the test programs through
// DemoAppSeam.
class CDemoApp final : public fw::CApplication {
public:
    CDemoApp();
    ~CDemoApp() override;

    bool InitInstance() override;
    int ExitInstance() override;

    // Start-up steps, in the order InitInstance runs them.
    bool CreateMainFrame();
    int BindDeviceLibrary();
    void CreateMailslot();
    void ReadConnectionSettings();
    bool ConnectToPrinter();
    bool DetectCommandSet();
    int FreeDeviceLibrary();

    void SaveConnectionSettings() const;

    CMainFrame* Frame() const;
    // What the commands get of the printer: the function table, the command set and the error report.
    const CDeviceSession& Session() const noexcept { return m_session; }
    // What the settings dialog chooses into.
    ConnectionValues Connection() noexcept { return {m_nPortIndex, m_strPortName, m_nBaudIndex, m_nBaudRate}; }
    // The mailslot the snooper reads; null when start-up could not create it.
    HANDLE Mailslot() const noexcept { return m_hMailslot.get(); }
    // The slot that holds the open instance of command dialog T, null while it is closed.
    template <class T>
    T*& DialogSlot() noexcept { return SlotOf<T>(*this); }
    template <class T>
    T* DialogSlot() const noexcept { return SlotOf<T>(*this); }

private:
    friend class DemoAppSeam;

    template <class T, class Self>
    static auto& SlotOf(Self& self) noexcept;

    void ReportDeviceError(std::wstring_view title, int code) const { m_session.ReportDeviceError(title, code); }
    bool HasValidConnection() const noexcept { return m_nBaudIndex != -1 && m_nPortIndex != -1; }
    void ForgetConnection() noexcept { m_nBaudIndex = m_nPortIndex = -1; }

    int m_bNewCommandSet = 0;
    fw::CModule m_hDeviceLibrary;
    fw::CHandle m_hMailslot;
    DeviceFunctionTable m_deviceFunctions;
    CLBTRSHDRdialog* p_CLBTRSHDRdialog = nullptr;
    CLBTRSLNdialog* p_CLBTRSLNdialog = nullptr;
    CLBTRXENDdialog* p_CLBTRXENDdialog = nullptr;
    CLBTRXEND1dialog* p_CLBTRXEND1dialog = nullptr;
    CLBSETPTUdialog* p_CLBSETPTUdialog = nullptr;
    CLBSETHDRdialog* p_CLBSETHDRdialog = nullptr;
    CLBFSTRQdialog* p_CLBFSTRQdialog = nullptr;
    CLBFSTRQrepDialog* p_CLBFSTRQrepDialog = nullptr;
    CLBDEPdialog* p_CLBDEPdialog = nullptr;
    CSnooperDialog* p_CSnooperDialog = nullptr;
    int m_nBaudIndex = -1;
    int m_nPortIndex = -1;
    int m_nBaudRate = -1;
    std::wstring m_strPortName;

    const CDeviceSession m_session{m_deviceFunctions, m_bNewCommandSet};
    // Constructed when start-up first needs it, kept for the rest of the run.
    std::unique_ptr<CPortSettingsDialog> m_startupSettingsDialog;
};

// The dialog types are only declared here: the choice is made on the type alone.
template <class T, class Self>
auto& CDemoApp::SlotOf(Self& self) noexcept {
    if constexpr (std::is_same_v<T, CLBTRSHDRdialog>) return self.p_CLBTRSHDRdialog;
    else if constexpr (std::is_same_v<T, CLBTRSLNdialog>) return self.p_CLBTRSLNdialog;
    else if constexpr (std::is_same_v<T, CLBTRXENDdialog>) return self.p_CLBTRXENDdialog;
    else if constexpr (std::is_same_v<T, CLBTRXEND1dialog>) return self.p_CLBTRXEND1dialog;
    else if constexpr (std::is_same_v<T, CLBSETPTUdialog>) return self.p_CLBSETPTUdialog;
    else if constexpr (std::is_same_v<T, CLBSETHDRdialog>) return self.p_CLBSETHDRdialog;
    else if constexpr (std::is_same_v<T, CLBFSTRQdialog>) return self.p_CLBFSTRQdialog;
    else if constexpr (std::is_same_v<T, CLBFSTRQrepDialog>) return self.p_CLBFSTRQrepDialog;
    else if constexpr (std::is_same_v<T, CLBDEPdialog>) return self.p_CLBDEPdialog;
    else {
        static_assert(std::is_same_v<T, CSnooperDialog>, "no slot for this dialog");
        return self.p_CSnooperDialog;
    }
}
