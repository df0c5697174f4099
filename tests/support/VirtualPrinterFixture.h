#pragma once
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/DemoApp.h"
#include "support/MessageBoxRecorder.h"
#include "support/ModalAnswerer.h"

// The program started against the virtual printer as tools/run starts it (saved settings
// COM1 at 9600), with a folder of its own for the printer's files and the paper roll. Every
// call still reaches the printer; the fixture only notes each result on the way back.
class VirtualPrinterFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens the dialog of a menu command and returns its window.
    HWND OpenDialog(UINT command) const;
    void Click(HWND dialog, int id) const;
    // Starts a receipt and adds the line of the dialogs' defaults, through their dialogs; returns
    // the transaction start dialog, still open.
    HWND StartReceiptWithDefaultLine() const;
    // What the printer answered to each call of `function` so far.
    std::vector<int> Results(const std::string& function) const;
    // The error reports the program made (the library's ErrorMessage).
    std::vector<std::string> ErrorReports() const;
    std::string PaperRoll() const;

    CDemoApp app;
    MessageBoxRecorder boxes;
    ModalAnswerer modal;

private:
    std::wstring m_folder;
    std::wstring m_previousFolder;
};
