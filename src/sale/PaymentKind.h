#pragma once
#include <cstdint>
#include <string_view>

// The payment kind codes of the transaction end and of the shift report.
inline constexpr std::uint8_t kPaymentCard = 1;
inline constexpr std::uint8_t kPaymentCheque = 2;
inline constexpr std::uint8_t kPaymentVoucher = 3;
inline constexpr std::uint8_t kPaymentOther = 4;
inline constexpr std::uint8_t kPaymentCredit = 5;

// The code of a payment kind text ("Karta", "Czek", "Bon", "Kredyt"), case ignored; any other
// text is another kind of payment.
std::uint8_t PaymentKindCode(std::wstring_view kind);
