/*
 * Turns menu commands into dialogs, reports and calls on the application object. The message map
 * leads each command id to a handler, which takes the session from the application and passes it
 * on; the handlers keep no state of their own. Dialog commands also pass the application's slot
 * for that dialog type. The command set found at start-up decides which menus remain and which
 * dialog ends a transaction, so TrimMenuToCommandSet has to run after detection.
 */
#include "app/MainFrame.h"

#include "app/DemoApp.h"
#include "programming/CLBSETHDRdialog.h"
#include "programming/CLBSETPTUdialog.h"
#include "reports/CashierReport.h"
#include "reports/DailyReports.h"
#include "reports/FormPrintoutSample.h"
#include "reports/PeriodicReports.h"
#include "resources/resource.h"
#include "sale/CLBDEPdialog.h"
#include "sale/CLBTRSHDRdialog.h"
#include "sale/CLBTRSLNdialog.h"
#include "sale/CLBTRXEND1dialog.h"
#include "sale/CLBTRXENDdialog.h"
#include "settings/CPortSettingsDialog.h"
#include "snooper/CSnooperDialog.h"
#include "status/CLBFSTRQdialog.h"
#include "status/CLBFSTRQrepDialog.h"

namespace {
constexpr int kStatusMenuPosition = 5;
constexpr int kReportsMenuPosition = 4;
}  // namespace

// Defined here so that the header does not need the resource ids.
const UINT CMainFrame::kResourceId = IDR_MAINFRAME;

const fw::MessageMap<CMainFrame> CMainFrame::kMessages{
    .commands = {
        {IDM_PORT_SETTINGS, fw::kMenuCommand, &CMainFrame::OnPortSettings},
        {IDM_SAVE_SETTINGS, fw::kMenuCommand, &CMainFrame::OnSaveSettings},
        {IDM_APP_EXIT, fw::kMenuCommand, &CMainFrame::OnExit},
        {IDM_SNOOPER, fw::kMenuCommand, &CMainFrame::OnSnooper},
        {IDM_HEADER, fw::kMenuCommand, &CMainFrame::OnHeader},
        {IDM_VAT_RATES, fw::kMenuCommand, &CMainFrame::OnVatRates},
        {IDM_TRANSACTION_START, fw::kMenuCommand, &CMainFrame::OnTransactionStart},
        {IDM_TRANSACTION_LINE, fw::kMenuCommand, &CMainFrame::OnTransactionLine},
        {IDM_DEPOSITS, fw::kMenuCommand, &CMainFrame::OnDeposits},
        {IDM_TRANSACTION_END, fw::kMenuCommand, &CMainFrame::OnTransactionEnd},
        {IDM_LONG_STATUS, fw::kMenuCommand, &CMainFrame::OnLongStatus},
        {IDM_FISCAL_MEMORY, fw::kMenuCommand, &CMainFrame::OnFiscalMemory},
        {IDM_DAILY_REPORT, fw::kMenuCommand, &CMainFrame::OnDailyReport},
        {IDM_DAILY_REPORT_TODAY, fw::kMenuCommand, &CMainFrame::OnDailyReportToday},
        {IDM_PERIODIC_REPORT_DATES, fw::kMenuCommand, &CMainFrame::OnPeriodicReportDates},
        {IDM_PERIODIC_REPORT_RECORDS, fw::kMenuCommand, &CMainFrame::OnPeriodicReportRecords},
        {IDM_CASHIER_REPORT, fw::kMenuCommand, &CMainFrame::OnCashierReport},
        {IDM_FORM_PRINTOUT, fw::kMenuCommand, &CMainFrame::OnFormPrintout},
        {IDM_HELP_FINDER, fw::kMenuCommand, &CMainFrame::OnHelp},
        {IDM_DEFAULT_HELP, fw::kMenuCommand, &CMainFrame::OnHelp},
        {IDM_HELP, fw::kMenuCommand, &CMainFrame::OnHelp},
        {IDM_CONTEXT_HELP, fw::kMenuCommand, &CMainFrame::OnHelp}},
};

// The class has no background brush, so Windows does not erase the frame's own client area; the
// pane that covers it has a brush. The client edge is likewise dropped here and set on the pane.
bool CMainFrame::PreCreateWindow(CREATESTRUCTW& cs) {
    cs.dwExStyle &= ~static_cast<DWORD>(WS_EX_CLIENTEDGE);
    cs.lpszClass = RegisterWindowClass(0, nullptr, nullptr, nullptr);
    return cs.lpszClass != nullptr;
}

// The base class goes first, and its failure is passed on: -1 from WM_CREATE makes Windows destroy
// the window. For a child window the menu argument is its id, hence the cast of kFirstPaneId. The
// pane starts with no size.
int CMainFrame::OnCreate(CREATESTRUCTW& cs) {
    if (fw::CFrameBase<CMainFrame>::OnCreate(cs) == -1) return -1;
    if (!m_wndClient.Create(0, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER, POINT{}, SIZE{}, Hwnd(),
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(fw::kFirstPaneId))))
        return -1;
    return 0;
}

// The frame has no input of its own, so it hands the focus to the pane.
void CMainFrame::OnSetFocus() { ::SetFocus(m_wndClient.Hwnd()); }

// The higher position goes first. Deleting position 4 first would shift the menu at 5 down to 4,
// and the second call would then remove its neighbour.
void CMainFrame::TrimMenuToCommandSet() const {
    if (m_app.Session().NewCommandSet()) return;
    const HMENU menu = ::GetMenu(Hwnd());
    ::DeleteMenu(menu, kStatusMenuPosition, MF_BYPOSITION);
    ::DeleteMenu(menu, kReportsMenuPosition, MF_BYPOSITION);
}

// A dialog of its own for this command alone; its result changes nothing else.
void CMainFrame::OnPortSettings() {
    // The dialog gets the same connection values that start-up uses, but this command does not
    // reopen the port.
    CPortSettingsDialog dialog(m_app.Connection());
    dialog.DoModal(Hwnd());
}

void CMainFrame::OnSaveSettings() { m_app.SaveConnectionSettings(); }

// Destroys the window directly, without passing through WM_CLOSE.
void CMainFrame::OnExit() { ::DestroyWindow(Hwnd()); }

// Does nothing when start-up could not create the mailslot.
void CMainFrame::OnSnooper() {
    if (const HANDLE mailslot = m_app.Mailslot()) CSnooperDialog::Open(m_app.DialogSlot<CSnooperDialog>(), m_app, mailslot);
}

// The slot goes in by reference, so Open can both see an instance that is already there and record
// a new one. The other dialog commands follow the same pattern.
void CMainFrame::OnHeader() { CLBSETHDRdialog::Open(m_app.DialogSlot<CLBSETHDRdialog>(), m_app, m_app.Session()); }

void CMainFrame::OnVatRates() { CLBSETPTUdialog::Open(m_app.DialogSlot<CLBSETPTUdialog>(), m_app, m_app.Session()); }

void CMainFrame::OnTransactionStart() { CLBTRSHDRdialog::Open(m_app.DialogSlot<CLBTRSHDRdialog>(), m_app, m_app.Session()); }

void CMainFrame::OnTransactionLine() { CLBTRSLNdialog::Open(m_app.DialogSlot<CLBTRSLNdialog>(), m_app, m_app.Session()); }

void CMainFrame::OnDeposits() { CLBDEPdialog::Open(m_app.DialogSlot<CLBDEPdialog>(), m_app, m_app.Session()); }

// Each command set has its own closing dialog, and each dialog its own slot.
void CMainFrame::OnTransactionEnd() {
    if (m_app.Session().NewCommandSet())
        CLBTRXEND1dialog::Open(m_app.DialogSlot<CLBTRXEND1dialog>(), m_app, m_app.Session());
    else
        CLBTRXENDdialog::Open(m_app.DialogSlot<CLBTRXENDdialog>(), m_app, m_app.Session());
}

// Tests the command set itself, because deleting a menu does not stop its command id from arriving
// another way, such as through an accelerator.
void CMainFrame::OnLongStatus() {
    if (m_app.Session().NewCommandSet()) CLBFSTRQrepDialog::Open(m_app.DialogSlot<CLBFSTRQrepDialog>(), m_app, m_app.Session());
}

void CMainFrame::OnFiscalMemory() {
    if (m_app.Session().NewCommandSet()) CLBFSTRQdialog::Open(m_app.DialogSlot<CLBFSTRQdialog>(), m_app, m_app.Session());
}

// The report commands test nothing: on the older command set their menu is gone.
void CMainFrame::OnDailyReport() { PrintDailyReport(m_app.Session()); }

void CMainFrame::OnDailyReportToday() { PrintDailyReportOfToday(m_app.Session()); }

void CMainFrame::OnPeriodicReportDates() { PrintPeriodicReportByDates(m_app.Session()); }

void CMainFrame::OnPeriodicReportRecords() { PrintPeriodicReportByRecords(m_app.Session()); }

void CMainFrame::OnCashierReport() { PrintCashierReport(m_app.Session()); }

void CMainFrame::OnFormPrintout() { PrintFormPrintoutSample(m_app.Session()); }

// All four help ids in the map end here and go on to the application.
void CMainFrame::OnHelp() { m_app.OnHelp(); }
