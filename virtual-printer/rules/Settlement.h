#pragma once
#include <array>
#include <string>

#include "rules/Receipt.h"
#include "values/Refusal.h"
#include "values/SettlementInput.h"

// The money of a closed receipt, as the printer works it out.
struct Settlement {
    CDecimal linesTotal;
    CDecimal adjustment;
    bool surcharge = false;
    std::wstring adjustmentLabel;
    CDecimal afterAdjustment;
    CDecimal depositsTaken;
    CDecimal depositsReturned;
    CDecimal due;
    CDecimal forms;    // paid with the payment forms
    CDecimal cash;     // cash that stays in the drawer
    CDecimal paidCash; // cash the customer handed over
    CDecimal change;
    std::array<CDecimal, kRateLetters> letterTotals{};   // after the receipt's discount or surcharge
};

class CSettlement {
public:
    // Checks that the total, the amount due, the payments and the change add up; 0 when they do.
    static Refusal Compute(const CReceipt& receipt, const SettlementInput& input, Settlement& out);
};
