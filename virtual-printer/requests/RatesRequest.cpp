/*
 * Decodes a new set of VAT rates, stopping at the first bad one, and the date confirmed with them.
 * The fields are recorded before the checks. An absent date leaves confirmedDay empty, and
 * CCashRegister::SetRates then compares no date.
 */
#include "requests/RatesRequest.h"

#include <cstring>

#include "requests/FieldCheck.h"
#include "device/CenturyYear.h"

RatesRequest DecodeRates(const LBSETPTU_PARAMS* params) {
    return DecodeRecord<RatesRequest>(params, [](const LBSETPTU_PARAMS& p, RatesRequest& request) {
        request.fields.Record(p);

        CFieldCheck check;
        check.Expect(p.count >= 1 && p.count <= kRateLetters, vp::kBadRates, L"Liczba stawek " + std::to_wstring(p.count) + L", oczekiwano 1 do " + std::to_wstring(kRateLetters));
        check.Expect(p.rates != nullptr, vp::kMissingArgument, L"Stawki: brak");
        request.count = p.count;
        // The count and the list must have passed first: the count bounds the index into both
        // p.rates and the fixed rates array.
        for (int i = 0; !check.Failed() && i < p.count; ++i) {
            const LB_VALUE& value = p.rates[i];
            VatRate& rate = request.rates[static_cast<std::size_t>(i)];
            if (value.text != nullptr && std::strcmp(value.text, device::kExemptRateText) == 0) {
                rate.exempt = true;
                continue;
            }
            rate.percent = check.Amount(value, L"Stawka");
            // 99.99 passes and 100 does not.
            check.Expect(check.Failed() || rate.percent < CDecimal::FromUnits(100), vp::kBadRates, L"Stawka powyżej 99.99");
        }
        if (p.dateFlag != 0) {
            const DateTime day{FullYearOfCenturyByte(p.year), p.month, p.day};
            check.Expect(IsValidDate(day.year, day.month, day.day), vp::kBadDate);
            request.confirmedDay = day;
        }
        request.refusal = check.Result();
    });
}
