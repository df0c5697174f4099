/*
 * Maps a DiscountKind to the device's code, with a separate table for sales lines and for the
 * transaction end.
 */
#include "sale/DiscountKind.h"

namespace {

// SurchargeRate sets both flags, DiscountAmount neither.
constexpr device::Discount RecordDiscount(DiscountKind kind) {
    return {.surcharge = kind == DiscountKind::SurchargeRate || kind == DiscountKind::SurchargeAmount,
            .rate = kind == DiscountKind::DiscountRate || kind == DiscountKind::SurchargeRate};
}

}  // namespace

std::uint8_t LineDiscountCode(DiscountKind kind) { return device::DiscountCode(device::kLineDiscounts, RecordDiscount(kind)); }

std::uint8_t EndDiscountCode(DiscountKind kind) { return device::DiscountCode(device::kEndDiscounts, RecordDiscount(kind)); }
