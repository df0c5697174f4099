#pragma once
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/MainFrameFixture.h"
#include "support/ModalAnswerer.h"

// The program started against the virtual printer as tools/run starts it (saved settings
// COM1 at 9600), with a folder of its own for the printer's files and the paper roll. Every
// call still reaches the printer; the fixture only notes each result on the way back.
class VirtualPrinterFixture : public MainFrameFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    using DialogControls::Click;
    void Click(HWND window, int id) const;
    // Starts a receipt and adds the line of the dialogs' defaults, through their dialogs; returns
    // the transaction start dialog, still open.
    HWND StartReceiptWithDefaultLine();
    // That receipt ended, and ended again (refused: it is closed), then the daily and periodic
    // reports, the form printout and the long status read, all through the program's windows.
    void SellReportAndReadStatus();
    // What the printer answered to each call of `function` so far.
    std::vector<int> Results(const std::string& function) const;
    std::string PaperRoll() const;
    // Called with the printer's folder, the working folder, before the program starts.
    virtual void BeforeStart(const std::wstring& folder) { (void)folder; }

    // The printer's panel, when the test asked for it before SetUp (`withPanel`); waits for it.
    HWND Panel();

    ModalAnswerer modal;
    bool withPanel = false;

private:
    std::wstring m_folder;
    std::wstring m_previousFolder;
};
