/*
 * Turns the raw texts of a record into amounts and strings and gathers refusals, so that a decoder
 * can walk a whole record and report the first thing wrong with it.
 */
#include "requests/FieldCheck.h"

#include "device/Cp1250.h"

Refusal ReadAmount(const LB_VALUE& value, CDecimal& out, const wchar_t* field, int places) {
    if (value.text == nullptr) return {vp::kMissingArgument, std::wstring(field) + L": brak"};
    const auto parsed = CDecimal::Parse(value.text, places);
    if (!parsed) {
        return {vp::kNotAnAmount, std::wstring(field) + L" \"" + FromCp1250Pointer(value.text) + L"\", oczekiwano cyfr z kropką i do " +
                                      std::to_wstring(places) + L" miejsc po kropce"};
    }
    // Written only on success, so after a refusal the caller's value stays as it was; Amount then
    // returns its default CDecimal.
    out = *parsed;
    return {};
}

CDecimal CFieldCheck::Amount(const LB_VALUE& value, const wchar_t* field, int places) {
    CDecimal amount;
    if (Refusal refusal = ReadAmount(value, amount, field, places)) Fail(refusal.code, std::move(refusal.detail));
    return amount;
}

CDecimal CFieldCheck::AmountIf(bool on, const LB_VALUE& value, const wchar_t* field) {
    return on ? Amount(value, field) : CDecimal();
}

std::wstring CFieldCheck::Required(const char* text) {
    Expect(text != nullptr, vp::kMissingArgument);
    return FromCp1250Pointer(text);
}

void CFieldCheck::Expect(bool holds, int code, std::wstring detail) {
    if (!holds) Fail(code, std::move(detail));
}

void CFieldCheck::Fail(int code, std::wstring detail) {
    // A later failure is dropped, so the order of the calls decides which refusal is reported.
    if (!m_refusal) m_refusal = Refusal(code, std::move(detail));
}
