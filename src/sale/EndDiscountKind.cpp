/*
 * Finds the transaction end code of a discount kind text in a short table.
 */
#include "sale/EndDiscountKind.h"

#include "device/TextCompare.h"

namespace {
struct KindText {
    const wchar_t* text;
    std::uint8_t code;
};
constexpr KindText kKindTexts[] = {
    {L"Rab. %", kEndDiscountRate},
    {L"Dopł. %", kEndSurchargeRate},
    {L"Rab. kw.", kEndDiscountAmount},
};
}  // namespace

std::uint8_t EndDiscountKind(std::wstring_view kind) {
    for (const KindText& known : kKindTexts)
        if (EqualIgnoringCase(kind, known.text)) return known.code;
    // An empty text also ends here; kEndNoDiscount is never returned.
    return kEndSurchargeAmount;
}
