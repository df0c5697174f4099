#pragma once
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "support/MainFrameFixture.h"

// The main window with recording doubles for the sale functions.
class SaleFixture : public MainFrameFixture {
protected:
    void SetUp() override;
};

// A value pair as "reserved:text".
std::string ValueArgument(const LB_VALUE& value);

// The last records the doubles saw, kept by address: the program promises they stay valid.
const LBTRSLN_PARAMS* LastLineRecord();
const LBDEP_PARAMS* LastDepositRecord();
