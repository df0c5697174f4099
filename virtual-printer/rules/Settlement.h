#pragma once
#include <array>
#include <string>
#include <vector>

#include "rules/Receipt.h"
#include "rules/Refusal.h"

struct Payment {
    std::wstring label;   // "Karta visa"
    CDecimal amount;
};

// What an end of transaction asks for, whichever command set it came in.
struct SettlementInput {
    CDecimal total;
    bool hasDsp = false;
    CDecimal dsp;
    int adjustmentKind = 0;   // 0 none, 1 discount %, 2 surcharge %, 3 discount amount, 4 surcharge amount
    CDecimal adjustmentValue;
    std::vector<Payment> payments;
    std::vector<DepositLine> deposits;   // given with the end, beside those of the receipt
    bool hasPaid = false;
    CDecimal paid;
    bool hasChange = false;
    CDecimal change;
};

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
