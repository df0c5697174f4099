#pragma once
#include "app/ClientPane.h"
#include "framework/FrameBase.h"

class CDemoApp;

// The program's only top-level window: the menu from which every printer command starts.
class CMainFrame final : public fw::CFrameBase<CMainFrame> {
public:
    // Menu, accelerators and title.
    static const UINT kResourceId;
    static const fw::MessageMap<CMainFrame> kMessages;

    explicit CMainFrame(CDemoApp& app) noexcept : m_app(app) {}

    // On the older command set the "Statusy" and "Raporty" menus go.
    void TrimMenuToCommandSet() const;

protected:
    bool PreCreateWindow(CREATESTRUCTW& cs) override;
    int OnCreate(CREATESTRUCTW& cs) override;
    void OnSetFocus() override;

private:
    void OnPortSettings();
    void OnSaveSettings();
    void OnExit();
    void OnSnooper();
    void OnHeader();
    void OnVatRates();
    void OnTransactionStart();
    void OnTransactionLine();
    void OnDeposits();
    void OnTransactionEnd();
    void OnLongStatus();
    void OnFiscalMemory();
    void OnDailyReport();
    void OnDailyReportToday();
    void OnPeriodicReportDates();
    void OnPeriodicReportRecords();
    void OnCashierReport();
    void OnFormPrintout();
    void OnHelp();

    CDemoApp& m_app;
    CClientPane m_wndClient;
};
