#include "sale/DiscountKind.h"

std::uint8_t LineDiscountCode(DiscountKind kind) {
    switch (kind) {
    case DiscountKind::DiscountAmount: return 1;
    case DiscountKind::DiscountRate: return 2;
    case DiscountKind::SurchargeAmount: return 3;
    case DiscountKind::SurchargeRate: return 4;
    }
    return kLineNoDiscount;
}

std::uint8_t EndDiscountCode(DiscountKind kind) {
    switch (kind) {
    case DiscountKind::DiscountRate: return 1;
    case DiscountKind::SurchargeRate: return 2;
    case DiscountKind::DiscountAmount: return 3;
    case DiscountKind::SurchargeAmount: return 4;
    }
    return kEndNoDiscount;
}
