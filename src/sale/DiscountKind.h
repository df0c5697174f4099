#pragma once
#include <cstdint>
#include <string_view>

#include "device/DiscountCodes.h"
#include "sale/KindCatalogue.h"

// A discount or surcharge, by rate or by amount; a sales line and the transaction end code
// the same kinds differently.
enum class DiscountKind { DiscountRate, DiscountAmount, SurchargeRate, SurchargeAmount };

// The last text ends with a blank: it is shown as it stands.
inline constexpr KindName<DiscountKind> kDiscountKindNames[] = {
    {L"Rab. %", DiscountKind::DiscountRate},
    {L"Rab. kw.", DiscountKind::DiscountAmount},
    {L"Dopł. %", DiscountKind::SurchargeRate},
    {L"Dopł. kw. ", DiscountKind::SurchargeAmount},
};

inline constexpr CKindCatalogue<DiscountKind> kDiscountKinds{kDiscountKindNames,
                                                             DiscountKind::SurchargeAmount};

// The code of a sales line record (device/DiscountCodes.h).
std::uint8_t LineDiscountCode(DiscountKind kind);
// The code of the transaction end records.
std::uint8_t EndDiscountCode(DiscountKind kind);
