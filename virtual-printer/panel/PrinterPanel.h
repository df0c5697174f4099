#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "Pacer.h"
#include "PanelFeed.h"
#include "PanelState.h"
#include "RollView.h"
#include "framework/DialogBase.h"
#include "framework/MessageMap.h"
#include "framework/UniqueHandle.h"

// The printer's panel: a modeless dialog of its own thread that shows the roll as it prints, the
// printer's state, and the switches of the ini. A switch is written to the ini, and the printer
// takes it from there at its next command, as it takes a change made in the file by hand and
// through the same code as a control call; the panel shows the switches in force.
class CPrinterPanel final : public fw::CDialogBase<CPrinterPanel> {
public:
    // Starts the panel's thread unless a panel is already shown; false when it could not start.
    // The thread holds a reference to the library until its window is closed.
    static bool Show(CPanelFeed& feed);

    static const fw::MessageMap<CPrinterPanel> kMessages;

private:
    explicit CPrinterPanel(CPanelFeed& feed);
    static DWORD WINAPI Run(void* feed);

    bool OnInitDialog() override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    // Enter and Esc leave the panel open: only its close box closes it.
    void OnOK() override {}
    void OnCancel() override {}

    void OnPaperOut();
    void OnCoverOpen();
    void OnNoAnswer();
    void OnDelaySet();
    void OnClockSet();
    void OnClockReset();
    void OnFeed();
    void OnTimer(UINT_PTR timer);
    void OnPaint();
    void OnDestroy();

    void TakeFeed();
    void TakeState();
    void ShowState();
    void ShowClock();
    void ShowText(int id, const std::wstring& text) const;
    const wchar_t* Checked(int id) const;   // a check box as the ini writes it: "1" or "0"
    void Write(const wchar_t* section, const wchar_t* key, const std::wstring& value);

    CPanelFeed& m_feed;
    fw::CGdiObject m_fixed;   // the roll's and the totals': fixed pitch, so that columns stand as on paper
    CRollView m_roll;
    CPacer m_refreshPacer;     // taking the feed
    CPacer m_statePacer;       // showing the state
    PanelState m_state;
    std::vector<std::wstring> m_checked;   // the panel's own check of the ini after it wrote it
};
