#pragma once
#include <optional>
#include <string>
#include <vector>

#include "programming/RegisterAndCashier.h"

// A date as the operator picked it.
struct CalendarDate {
    int year;
    int month;
    int day;
};

// The VAT rates to program, as the operator set them.
struct VatRates {
    std::vector<std::optional<std::wstring>> rates;   // the rates in use, A first; empty for an exempt rate
    std::optional<CalendarDate> date;
    std::optional<RegisterAndCashier> registerAndCashier;
};
