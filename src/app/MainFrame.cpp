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

const CMainFrame::Command CMainFrame::kCommands[] = {
    {IDM_PORT_SETTINGS, &CMainFrame::OnPortSettings},
    {IDM_SAVE_SETTINGS, &CMainFrame::OnSaveSettings},
    {IDM_APP_EXIT, &CMainFrame::OnExit},
    {IDM_SNOOPER, &CMainFrame::OnSnooper},
    {IDM_HEADER, &CMainFrame::OnHeader},
    {IDM_VAT_RATES, &CMainFrame::OnVatRates},
    {IDM_TRANSACTION_START, &CMainFrame::OnTransactionStart},
    {IDM_TRANSACTION_LINE, &CMainFrame::OnTransactionLine},
    {IDM_DEPOSITS, &CMainFrame::OnDeposits},
    {IDM_TRANSACTION_END, &CMainFrame::OnTransactionEnd},
    {IDM_LONG_STATUS, &CMainFrame::OnLongStatus},
    {IDM_FISCAL_MEMORY, &CMainFrame::OnFiscalMemory},
    {IDM_DAILY_REPORT, &CMainFrame::OnDailyReport},
    {IDM_DAILY_REPORT_TODAY, &CMainFrame::OnDailyReportToday},
    {IDM_PERIODIC_REPORT_DATES, &CMainFrame::OnPeriodicReportDates},
    {IDM_PERIODIC_REPORT_RECORDS, &CMainFrame::OnPeriodicReportRecords},
    {IDM_CASHIER_REPORT, &CMainFrame::OnCashierReport},
    {IDM_FORM_PRINTOUT, &CMainFrame::OnFormPrintout},
    {IDM_HELP_FINDER, &CMainFrame::OnHelp},
    {IDM_DEFAULT_HELP, &CMainFrame::OnHelp},
    {IDM_HELP, &CMainFrame::OnHelp},
    {IDM_CONTEXT_HELP, &CMainFrame::OnHelp},
};

bool CMainFrame::PreCreateWindow(CREATESTRUCTW& cs) {
    cs.dwExStyle &= ~static_cast<DWORD>(WS_EX_CLIENTEDGE);
    cs.lpszClass = RegisterWindowClass(0, nullptr, nullptr, nullptr);
    return cs.lpszClass != nullptr;
}

int CMainFrame::OnCreate(CREATESTRUCTW& cs) {
    if (fw::CFrameWindow::OnCreate(cs) == -1) return -1;
    if (!m_wndClient.Create(0, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER, POINT{}, SIZE{}, Hwnd(),
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(fw::kFirstPaneId))))
        return -1;
    return 0;
}

void CMainFrame::OnSetFocus() { ::SetFocus(m_wndClient.Hwnd()); }

bool CMainFrame::OnCmdMsg(UINT id, UINT code) {
    if (m_wndClient.OnCmdMsg(id, code)) return true;
    for (const Command& command : kCommands) {
        if (command.id == id) {
            (this->*command.handler)();
            return true;
        }
    }
    return false;
}

void CMainFrame::TrimMenuToCommandSet() const {
    if (m_app.m_bNewCommandSet == 1) return;
    const HMENU menu = ::GetMenu(Hwnd());
    ::DeleteMenu(menu, kStatusMenuPosition, MF_BYPOSITION);
    ::DeleteMenu(menu, kReportsMenuPosition, MF_BYPOSITION);
}

// A dialog of its own for this command alone; its result changes nothing else.
void CMainFrame::OnPortSettings() {
    CPortSettingsDialog dialog(m_app.Connection());
    dialog.DoModal(Hwnd());
}

void CMainFrame::OnSaveSettings() { m_app.SaveConnectionSettings(); }

void CMainFrame::OnExit() { ::DestroyWindow(Hwnd()); }

void CMainFrame::OnSnooper() {
    if (m_app.m_hMailslot) CSnooperDialog::Open(m_app.p_CSnooperDialog, m_app, m_app.m_hMailslot.get());
}

void CMainFrame::OnHeader() { CLBSETHDRdialog::Open(m_app.p_CLBSETHDRdialog, m_app, m_app.Session()); }

void CMainFrame::OnVatRates() { CLBSETPTUdialog::Open(m_app.p_CLBSETPTUdialog, m_app, m_app.Session()); }

void CMainFrame::OnTransactionStart() { CLBTRSHDRdialog::Open(m_app.p_CLBTRSHDRdialog, m_app, m_app.Session()); }

void CMainFrame::OnTransactionLine() { CLBTRSLNdialog::Open(m_app.p_CLBTRSLNdialog, m_app, m_app.Session()); }

void CMainFrame::OnDeposits() { CLBDEPdialog::Open(m_app.p_CLBDEPdialog, m_app, m_app.Session()); }

void CMainFrame::OnTransactionEnd() {
    if (m_app.m_bNewCommandSet == 1)
        CLBTRXEND1dialog::Open(m_app.p_CLBTRXEND1dialog, m_app, m_app.Session());
    else
        CLBTRXENDdialog::Open(m_app.p_CLBTRXENDdialog, m_app, m_app.Session());
}

void CMainFrame::OnLongStatus() {
    if (m_app.m_bNewCommandSet == 1) CLBFSTRQrepDialog::Open(m_app.p_CLBFSTRQrepDialog, m_app, m_app.Session());
}

void CMainFrame::OnFiscalMemory() {
    if (m_app.m_bNewCommandSet == 1) CLBFSTRQdialog::Open(m_app.p_CLBFSTRQdialog, m_app, m_app.Session());
}

// The report commands test nothing: on the older command set their menu is gone.
void CMainFrame::OnDailyReport() { PrintDailyReport(m_app.Session()); }

void CMainFrame::OnDailyReportToday() { PrintDailyReportOfToday(m_app.Session()); }

void CMainFrame::OnPeriodicReportDates() { PrintPeriodicReportByDates(m_app.Session()); }

void CMainFrame::OnPeriodicReportRecords() { PrintPeriodicReportByRecords(m_app.Session()); }

void CMainFrame::OnCashierReport() { PrintCashierReport(m_app.Session()); }

void CMainFrame::OnFormPrintout() { PrintFormPrintoutSample(m_app.Session()); }

void CMainFrame::OnHelp() { m_app.OnHelp(); }
