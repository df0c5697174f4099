#pragma once
#include <windows.h>

#include <memory>
#include <string>
#include <string_view>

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

inline constexpr wchar_t kDeviceLibraryName[] = L"BrivantServiceLibrary.dll";
inline constexpr wchar_t kSettingsSection[] = L"Communication port settings";

// The application object: owns everything that lives for the whole run.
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

private:
    static HMODULE LoadDeviceLibrary();
    void ReportDeviceError(std::wstring_view title, int code) const { m_session.ReportDeviceError(title, code); }
    bool HasValidConnection() const noexcept { return m_nBaudIndex != -1 && m_nPortIndex != -1; }
    void ForgetConnection() noexcept { m_nBaudIndex = m_nPortIndex = -1; }

    const CDeviceSession m_session{m_deviceFunctions, m_bNewCommandSet};
    // Constructed when start-up first needs it, kept for the rest of the run.
    std::unique_ptr<CPortSettingsDialog> m_startupSettingsDialog;
};
