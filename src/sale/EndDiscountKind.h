#pragma once
#include <cstdint>
#include <string_view>

// The discount or surcharge codes of the transaction end; a sales line codes the same kind
// texts differently.
inline constexpr std::uint8_t kEndNoDiscount = 0;
inline constexpr std::uint8_t kEndDiscountRate = 1;
inline constexpr std::uint8_t kEndSurchargeRate = 2;
inline constexpr std::uint8_t kEndDiscountAmount = 3;
inline constexpr std::uint8_t kEndSurchargeAmount = 4;

// The code of a discount kind text, case ignored; "Dopł. kw. " and any text typed by the
// operator are a surcharge amount.
std::uint8_t EndDiscountKind(std::wstring_view kind);
