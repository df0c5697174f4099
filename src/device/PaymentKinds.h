#pragma once
#include <cstdint>

// The payment form codes of the transaction end and of the shift report.
inline constexpr std::uint8_t kPaymentCard = 1;
inline constexpr std::uint8_t kPaymentCheque = 2;
inline constexpr std::uint8_t kPaymentVoucher = 3;
inline constexpr std::uint8_t kPaymentOther = 4;
inline constexpr std::uint8_t kPaymentCredit = 5;
// The codes run without a gap from the first form to the last.
inline constexpr std::uint8_t kFirstPaymentKind = kPaymentCard;
inline constexpr std::uint8_t kLastPaymentKind = kPaymentCredit;

constexpr bool IsPaymentKind(int code) { return code >= kFirstPaymentKind && code <= kLastPaymentKind; }

// The name of the payment form with `code`; a code without a form of its own is "Inna".
constexpr const wchar_t* PaymentKindName(int code) {
    switch (code) {
    case kPaymentCard: return L"Karta";
    case kPaymentCheque: return L"Czek";
    case kPaymentVoucher: return L"Bon";
    case kPaymentCredit: return L"Kredyt";
    default: return L"Inna";
    }
}
