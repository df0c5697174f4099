#pragma once
#include <optional>
#include <string>
#include <vector>

// A payment form as its list row shows it.
struct PaymentForm {
    std::wstring kind;
    std::wstring name;
    std::wstring amount;
};

// A deposit taken or returned as its list row shows it.
struct DepositEntry {
    std::wstring number;
    std::wstring quantity;
    std::wstring amount;
};

// A discount or surcharge on the whole receipt.
struct EndDiscount {
    std::wstring kind;
    std::wstring value;
};

// Everything that closes a receipt, as the operator typed it; a part that is switched off is
// empty (lists) or absent (single values).
struct TransactionEnd {
    std::wstring registerNo;
    std::wstring cashier;
    std::optional<std::wstring> systemNumber;
    std::vector<std::wstring> lines;   // the extra lines to print, at most three
    std::vector<PaymentForm> payments;
    std::vector<DepositEntry> depositsTaken;
    std::vector<DepositEntry> depositsReturned;
    std::wstring total;
    std::wstring dsp;
    std::optional<EndDiscount> discount;
    std::optional<std::wstring> paid;
    std::optional<std::wstring> change;
};
