#pragma once
#include <string>

// The cash register number and the cashier that may go with a programming command.
struct RegisterAndCashier {
    std::wstring registerNo;
    std::wstring cashier;
};
