#include "sale/LineDiscountKind.h"

#include "device/TextCompare.h"

namespace {
constexpr std::uint8_t kNoDiscount = 0;
constexpr std::uint8_t kDiscountAmount = 1;
constexpr std::uint8_t kDiscountRate = 2;
constexpr std::uint8_t kSurchargeAmount = 3;
constexpr std::uint8_t kSurchargeRate = 4;

struct KindText {
    const wchar_t* text;
    std::uint8_t code;
};
// Tried in this order; "Dopł. kw. " and any text typed by the operator fall through to the
// surcharge amount.
constexpr KindText kKindTexts[] = {
    {L"Rab. %", kDiscountRate},
    {L"Rab. kw.", kDiscountAmount},
    {L"Dopł. %", kSurchargeRate},
};
}  // namespace

std::uint8_t LineDiscountKind(std::wstring_view kind, std::wstring_view value) {
    if (kind.empty() || value.empty()) return kNoDiscount;
    for (const KindText& known : kKindTexts)
        if (EqualIgnoringCase(kind, known.text)) return known.code;
    return kSurchargeAmount;
}
