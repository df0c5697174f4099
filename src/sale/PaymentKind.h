#pragma once
#include <cstdint>

#include "sale/KindCatalogue.h"

// The payment kind codes of the transaction end and of the shift report.
inline constexpr std::uint8_t kPaymentCard = 1;
inline constexpr std::uint8_t kPaymentCheque = 2;
inline constexpr std::uint8_t kPaymentVoucher = 3;
inline constexpr std::uint8_t kPaymentOther = 4;
inline constexpr std::uint8_t kPaymentCredit = 5;

// "Kredyt" stands fourth in the list but has its own code after "other".
inline constexpr KindName<std::uint8_t> kPaymentKindNames[] = {
    {L"Karta", kPaymentCard}, {L"Czek", kPaymentCheque}, {L"Bon", kPaymentVoucher},
    {L"Kredyt", kPaymentCredit}, {L"Inna", kPaymentOther},
};

inline constexpr CKindCatalogue<std::uint8_t> kPaymentKinds{kPaymentKindNames, kPaymentOther};
