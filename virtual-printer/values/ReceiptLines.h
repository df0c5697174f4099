#pragma once
#include <string>

#include "values/Decimal.h"

// One sold line as the printer accepted it.
struct SaleLine {
    std::wstring name;
    CDecimal quantity;
    CDecimal price;
    CDecimal gross;
    int letter = 0;            // 0 is A
    bool surcharge = false;
    CDecimal adjustment;       // the discount or surcharge in money, 0 when none
    std::wstring adjustmentLabel;
    CDecimal value;            // gross after its discount or surcharge
};

struct DepositLine {
    bool returned = false;
    bool storno = false;
    std::wstring number;
    std::wstring quantity;
    CDecimal amount;
};
