#pragma once
#include <optional>
#include <string>
#include <vector>

// A payment of the older end form that has a name: card, cheque or voucher.
struct NamedPayment {
    std::wstring name;
    std::wstring amount;
};

// A rate taken off or added to the whole receipt.
struct RateDiscount {
    bool isDiscount;   // a surcharge otherwise
    std::wstring rate;
};

// Everything that closes a receipt on the older command set, as the operator typed it; a part
// that is switched off is empty (lines) or absent.
struct OlderTransactionEnd {
    std::wstring code;
    std::vector<std::wstring> lines;   // the extra lines to print, at most five
    std::optional<NamedPayment> card;
    std::optional<NamedPayment> cheque;
    std::optional<NamedPayment> voucher;
    std::wstring total;
    std::optional<RateDiscount> discount;
    std::optional<std::wstring> paid;
    std::optional<std::wstring> depositTaken;
    std::optional<std::wstring> depositReturned;
    std::optional<std::wstring> change;
};
