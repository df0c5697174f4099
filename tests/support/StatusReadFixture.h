#pragma once
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "support/MainFrameFixture.h"

// The main window with doubles for the status reads and the clock. LBFSTRQ, LBFSTRQ24 and
// LBSENDCK write the answers below only when they succeed; a failing status read writes nothing
// and spoils the texts it handed out before, as a library that has released them would.
class StatusReadFixture : public MainFrameFixture {
protected:
    void SetUp() override;

    // What the doubles answer; text pointers are copied into the doubles' own storage.
    static LBFSTRQ_PARAMS& StatusAnswer();
    static LBFSTRQ24_PARAMS& SummaryAnswer();
    static LBSENDCK_PARAMS& ClockAnswer();
};
