#pragma once
#include <cstdint>

#include "device/PaymentKinds.h"
#include "sale/KindCatalogue.h"

// "Kredyt" stands fourth in the list but has its own code after "other".
inline constexpr KindName<std::uint8_t> kPaymentKindNames[] = {
    {PaymentKindName(kPaymentCard), kPaymentCard}, {PaymentKindName(kPaymentCheque), kPaymentCheque},
    {PaymentKindName(kPaymentVoucher), kPaymentVoucher}, {PaymentKindName(kPaymentCredit), kPaymentCredit},
    {PaymentKindName(kPaymentOther), kPaymentOther},
};

inline constexpr CKindCatalogue<std::uint8_t> kPaymentKinds{kPaymentKindNames, kPaymentOther};
