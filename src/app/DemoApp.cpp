/*
 * Takes the program from launch to a printer that answers, and winds it down again. InitInstance
 * creates the window, binds the device library, then connects and detects the command set; device
 * calls must come after binding, which fills their function pointers. A failure in any of these
 * ends start-up, while a missing mailslot costs only the sequence view. A port or baud index of -1
 * means no connection, and this pair of members steers both the connection loop and the saving of
 * settings.
 */
#include "app/DemoApp.h"

#include "app/MainFrame.h"
#include "device/Cp1250.h"
#include "device/DeviceLibrary.h"
#include "device/ReservedRecord.h"
#include "framework/MessageBoxes.h"
#include "settings/CPortSettingsDialog.h"

namespace {
// LBSERM's answer that still counts as a printer that is there.
constexpr int kSermAcceptedCode = -25;
constexpr int kSermMode = 3;
}  // namespace

// The settings-store key is set here rather than in InitInstance, so that the profile exists
// from the first moment of the run.
CDemoApp::CDemoApp() : fw::CApplication(L"BrivantDemo") { SetRegistryKey(L"Velnor - BrivantDemo"); }

// The dialogs clear their pointers in this object as the main window takes them down: it must
// go while the members still exist.
CDemoApp::~CDemoApp() { DestroyMainWindow(); }

bool CDemoApp::InitInstance() {
    m_bNewCommandSet = 0;
    m_deviceFunctions = {};
    ForgetConnection();
    m_nBaudRate = -1;
    m_strPortName.clear();
    EnableControlStyles();
    if (!CreateMainFrame()) return false;
    if (BindDeviceLibrary() != 0) return false;
    CreateMailslot();
    m_deviceFunctions.Port_LoggingStart("TxRx.log");
    ReadConnectionSettings();
    if (!ConnectToPrinter()) return false;
    if (!DetectCommandSet()) return false;
    // Needs both the window and the detected command set, so it comes last.
    Frame()->TrimMenuToCommandSet();
    return true;
}

bool CDemoApp::CreateMainFrame() {
    auto frame = std::make_unique<CMainFrame>(*this);
    if (!frame->LoadFrame(CMainFrame::kResourceId)) return false;
    // Read before the move, which leaves `frame` empty.
    const HWND hwnd = frame->Hwnd();
    SetMainWindow(std::move(frame));
    ::ShowWindow(hwnd, SW_SHOWNORMAL);
    ::UpdateWindow(hwnd);
    return true;
}

// The cast holds because CreateMainFrame installs a CMainFrame as the main window.
CMainFrame* CDemoApp::Frame() const { return static_cast<CMainFrame*>(MainWindow()); }

// Never the working folder: a library planted there must not be picked up.
int CDemoApp::BindDeviceLibrary() {
    m_hDeviceLibrary.reset(LoadProgramDeviceLibrary());
    if (!m_hDeviceLibrary) {
        fw::ShowErrorBox(L"Nie załadowano BrivantServiceLibrary.dll");
        return -1;
    }
    // Binding stops at the first missing export and names it, so start-up goes on only with a full
    // table.
    if (const auto missing = BindDeviceExports(m_hDeviceLibrary.get(), m_deviceFunctions)) {
        fw::ShowErrorBox(L"Nie znaleziono funkcji: " + FromCp1250(*missing));
        return -1;
    }
    return 0;
}

void CDemoApp::CreateMailslot() {
    m_hMailslot.reset(::CreateMailslotW(kMailslotName, 0, MAILSLOT_WAIT_FOREVER, nullptr));
    if (!m_hMailslot) fw::ShowInfoBox(L"Nie udało się utworzyć Mailslot-a\nNie będzie możliwy podgląd sekwencji");
}

// Both indexes are stored one higher than in memory, so 0 counts as unset just like the default
// -1: a stored 3 becomes index 2. The members change only after all four values pass, so a partial
// profile leaves the connection unset and ConnectToPrinter asks the operator.
void CDemoApp::ReadConnectionSettings() {
    const auto usable = [](int value) { return value != -1 && value != 0; };
    const int nameIndex = Profile().GetInt(kSettingsSection, L"Name index", -1);
    if (!usable(nameIndex)) return;
    const std::wstring name = Profile().GetString(kSettingsSection, L"Name", L"");
    if (name.empty()) return;
    const int baudIndex = Profile().GetInt(kSettingsSection, L"Baud rate index", -1);
    if (!usable(baudIndex)) return;
    const int baudRate = Profile().GetInt(kSettingsSection, L"Baud rate", -1);
    if (!usable(baudRate)) return;
    m_nPortIndex = nameIndex - 1;
    m_strPortName = name;
    m_nBaudRate = baudRate;
    m_nBaudIndex = baudIndex - 1;
}

// Loops until the printer answers or the operator cancels the dialog. Each failure forgets the
// indexes, so the next turn closes the port and asks for the settings again.
bool CDemoApp::ConnectToPrinter() {
    for (;;) {
        m_deviceFunctions.Port_Close();
        while (!HasValidConnection()) {
            if (!m_startupSettingsDialog) m_startupSettingsDialog = std::make_unique<CPortSettingsDialog>(Connection());
            if (m_startupSettingsDialog->DoModal(MainWindow()->Hwnd()) != IDOK) return false;
        }
        if (m_deviceFunctions.Port_Open(ToCp1250(m_strPortName).c_str(), m_nBaudRate) != 0) {
            ForgetConnection();
            fw::ShowErrorBox(L"Wystąpił błąd podczas otwierania portu");
            continue;
        }
        GetStatus_CashRegister_PARAMS status{};
        if (const int result = m_deviceFunctions.GetStatus_CashRegister(&status); result != 0) {
            ForgetConnection();
            ReportDeviceError(L"Wystąpił błąd podczas odczytywania statusu kasy", result);
            continue;
        }
        // A refused LBSERM still passes when the status word is non-zero: result -1 with word 0
        // asks again, with word 4 it connects.
        const int result = m_deviceFunctions.LBSERM(kSermMode);
        if (result == 0 || result == kSermAcceptedCode || status.statusWord != 0) return true;
        ForgetConnection();
        ReportDeviceError(L"LBSERM !", result);
    }
}

bool CDemoApp::DetectCommandSet() {
    // Room for what the library fills, as callers of the 32-bit library reserve it.
    ReservedRecord<LBFSTRQ_PARAMS, kLBFSTRQ_ReservedSize> status{};
    if (m_deviceFunctions.LBFSTRQ(&status.params) == 0) {
        m_bNewCommandSet = 1;
        return true;
    }
    std::uint8_t olderByte = 0;
    O_LBFSTRQ_PARAMS olderStatus{};
    if (m_deviceFunctions.O_LBFSTRQ(&olderByte, &olderStatus) == 0) {
        m_bNewCommandSet = 0;
        return true;
    }
    fw::ShowErrorBox(L"Nie udało się rozpoznać wersji urządzenia");
    return false;
}

int CDemoApp::ExitInstance() {
    FreeDeviceLibrary();
    m_hMailslot.reset();
    return fw::CApplication::ExitInstance();
}

// The handle is released from its owner before the call, so it cannot be freed twice, and a second
// call returns 0.
int CDemoApp::FreeDeviceLibrary() {
    if (!m_hDeviceLibrary) return 0;
    if (!::FreeLibrary(m_hDeviceLibrary.release())) {
        fw::ShowErrorBox(L"FreeLibrary nie powiodło się");
        return -1;
    }
    return 0;
}

// Writes the raised indexes that ReadConnectionSettings lowers again, index 0 as 1. Without a
// connection the stored settings stay as they were.
void CDemoApp::SaveConnectionSettings() const {
    if (!HasValidConnection()) return;
    Profile().WriteInt(kSettingsSection, L"Name index", m_nPortIndex + 1);
    Profile().WriteString(kSettingsSection, L"Name", m_strPortName);
    Profile().WriteInt(kSettingsSection, L"Baud rate index", m_nBaudIndex + 1);
    Profile().WriteInt(kSettingsSection, L"Baud rate", m_nBaudRate);
}
