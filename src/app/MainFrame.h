#pragma once
#include "app/ClientPane.h"
#include "framework/FrameWindow.h"

class CDemoApp;

// The program's only top-level window: the menu from which every printer command starts.
class CMainFrame final : public fw::CFrameWindow {
public:
    static constexpr UINT kResourceId = 128;

    explicit CMainFrame(CDemoApp& app) noexcept : m_app(app) {}

    // On the older command set the "Statusy" and "Raporty" menus go.
    void TrimMenuToCommandSet() const;

protected:
    bool PreCreateWindow(CREATESTRUCTW& cs) override;
    int OnCreate(CREATESTRUCTW& cs) override;
    void OnSetFocus() override;
    bool OnCmdMsg(UINT id, UINT code) override;

private:
    struct Command {
        UINT id;
        void (CMainFrame::*handler)();
    };
    static const Command kCommands[];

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
    void OnHelp();

    CDemoApp& m_app;
    CClientPane m_wndClient;
};
