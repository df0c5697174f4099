#pragma once
#include <string>
#include <vector>

#include "values/Decimal.h"
#include "values/ReceiptLines.h"

struct Payment {
    std::wstring label;   // "Karta visa"
    CDecimal amount;
};

// What an end of transaction asks for, whichever command set it came in.
struct SettlementInput {
    CDecimal total;
    bool hasDsp = false;
    CDecimal dsp;
    int adjustmentKind = 0;   // the transaction end's discount code (device/DiscountCodes.h)
    CDecimal adjustmentValue;
    std::vector<Payment> payments;
    std::vector<DepositLine> deposits;   // given with the end, beside those of the receipt
    bool hasPaid = false;
    CDecimal paid;
    bool hasChange = false;
    CDecimal change;
};
