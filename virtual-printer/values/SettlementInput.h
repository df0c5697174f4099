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
    int adjustmentKind = 0;   // 0 none, 1 discount %, 2 surcharge %, 3 discount amount, 4 surcharge amount
    CDecimal adjustmentValue;
    std::vector<Payment> payments;
    std::vector<DepositLine> deposits;   // given with the end, beside those of the receipt
    bool hasPaid = false;
    CDecimal paid;
    bool hasChange = false;
    CDecimal change;
};
