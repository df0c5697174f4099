/*
 * Maps payment kinds to Polish names; 4 and unlisted numbers share one.
 */
#include "requests/PaymentKind.h"

const wchar_t* PaymentKindName(int kind) {
    switch (kind) {
        case 1: return L"Karta";
        case 2: return L"Czek";
        case 3: return L"Bon";
        case 5: return L"Kredyt";
        default: return L"Inna";
    }
}
