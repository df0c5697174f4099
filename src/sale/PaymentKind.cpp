#include "sale/PaymentKind.h"

#include "device/TextCompare.h"

namespace {
struct KindText {
    const wchar_t* text;
    std::uint8_t code;
};
// "Kredyt" stands fourth in the kind list but has its own code after "other".
constexpr KindText kKindTexts[] = {
    {L"Karta", kPaymentCard},
    {L"Czek", kPaymentCheque},
    {L"Bon", kPaymentVoucher},
    {L"Kredyt", kPaymentCredit},
};
}  // namespace

std::uint8_t PaymentKindCode(std::wstring_view kind) {
    for (const KindText& known : kKindTexts)
        if (EqualIgnoringCase(kind, known.text)) return known.code;
    return kPaymentOther;
}
