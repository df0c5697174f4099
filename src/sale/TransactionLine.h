#pragma once
#include <string>

// A sales line as its list row shows it: every field is the text in its column.
struct TransactionLine {
    std::wstring lineNo;
    std::wstring name;
    std::wstring quantity;
    std::wstring ptu;
    std::wstring price;
    std::wstring gross;
    std::wstring discountKind;    // both empty when the line has no discount
    std::wstring discountValue;
};
