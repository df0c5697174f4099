#pragma once
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "app/DemoApp.h"
#include "support/DeviceFake.h"
#include "support/MessageBoxRecorder.h"

// A main window with recording doubles for the status reads, the clock and the reports.
// LBFSTRQ, LBFSTRQ24 and LBSENDCK write the answers below only when they succeed; a failing
// status read writes nothing and spoils the texts it handed out before, as a library that has
// released them would.
class ReportsFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // What the doubles answer; text pointers are copied into the doubles' own storage.
    static LBFSTRQ_PARAMS& StatusAnswer();
    static LBFSTRQ24_PARAMS& SummaryAnswer();
    static LBSENDCK_PARAMS& ClockAnswer();

    void Command(UINT command) const { ::SendMessageW(m_frame, WM_COMMAND, command, 0); }
    std::vector<std::string> Names() const { return DeviceFake::Instance().Names(); }
    std::vector<std::string> ErrorReports() const { return DeviceFake::Instance().ErrorReports(); }

    CDemoApp m_app;
    MessageBoxRecorder m_boxes;
    HWND m_frame = nullptr;
};
