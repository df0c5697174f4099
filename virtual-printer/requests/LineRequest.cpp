/*
 * Decodes one sale line from the caller's record. The first stage reads the name, amounts and rate
 * letter and stops there if one is refused, since the second stage calculates with them. The
 * second stage compares gross with quantity times price and, only when they agree, applies the
 * line's own discount or surcharge. Each stage keeps its refusal in its own field, which lets
 * CCashRegister::AddLine put the check for a letter in use between them.
 */
#include "requests/LineRequest.h"

#include <cstring>

#include "requests/FieldCheck.h"
#include "values/Widen.h"
#include "device/DiscountCodes.h"
#include "device/RateLetters.h"

namespace {

constexpr std::size_t kMaxNameLength = 40;
constexpr int kQuantityPlaces = 3;

// The line's own discount or surcharge, by the sales line's codes.
void ApplyDiscount(const LBTRSLN_PARAMS& params, SaleLine& line, CFieldCheck& check) {
    // Without a discount the value is the gross; the branches below replace it only after their
    // checks pass.
    line.value = line.gross;
    if (params.discountKind == device::kNoDiscount) return;
    const std::optional<device::Discount> kind = device::DiscountOf(device::kLineDiscounts, params.discountKind);
    if (!kind) {
        return check.Fail(vp::kBadDiscount, L"Rodzaj rabatu " + std::to_wstring(params.discountKind) + L", oczekiwano 0 do " +
                                                std::to_wstring(std::size(device::kLineDiscounts)));
    }
    const CDecimal entered = check.Amount(params.discountValue, L"Rabat pozycji");
    // A refused amount comes back as the default, which must not go on into the calculation.
    if (check.Failed()) return;
    if (entered.IsZero()) return check.Fail(vp::kBadDiscount, L"Rabat pozycji 0");
    const bool percent = kind->rate;
    line.surcharge = kind->surcharge;
    if (percent) {
        if (entered >= CDecimal::FromUnits(100)) return check.Fail(vp::kBadDiscount, L"Procent rabatu " + Widen(entered.FormatShort()) + L", oczekiwano poniżej 100");
        // Worked out to 2 places: 15% of 10.00 gives 1.50, so a discount leaves 8.50 and a
        // surcharge makes 11.50.
        const auto share = line.gross.PercentOf(entered, 2);
        if (!share) return check.Fail(vp::kBadDiscount);
        line.adjustment = *share;
        line.adjustmentLabel = Widen((line.surcharge ? "Dopłata " : "Rabat ") + entered.FormatShort() + "%");
    } else {
        line.adjustment = entered;
        line.adjustmentLabel = line.surcharge ? L"Dopłata" : L"Rabat";
    }
    if (line.surcharge) {
        line.value = line.gross + line.adjustment;
        return;
    }
    // A discount may not swallow the line: a fiscal line stays above zero.
    if (line.adjustment >= line.gross) {
        return check.Fail(vp::kBadDiscount, L"Rabat pozycji " + Widen(line.adjustment.Format(2)) + L", oczekiwano mniej niż wartość " +
                                                Widen(line.gross.Format(2)));
    }
    line.value = line.gross - line.adjustment;
}

}  // namespace

LineRequest DecodeLine(const LBTRSLN_PARAMS* params) {
    return DecodeRecord<LineRequest>(params, [](const LBTRSLN_PARAMS& p, LineRequest& request) {
        request.fields.Record(p);

        SaleLine& line = request.line;
        CFieldCheck form;
        // strlen must not be given a null, so a missing name counts as length 0; the emptiness
        // check below lets it through because Required has already refused it.
        const std::size_t nameLength = p.name == nullptr ? 0 : std::strlen(p.name);
        line.name = form.Required(p.name);
        form.Expect(p.name == nullptr || nameLength > 0, vp::kBadArgument, L"Nazwa pusta");
        form.Expect(nameLength <= kMaxNameLength, vp::kTextTooLong, L"Nazwa ma " + std::to_wstring(nameLength) + L" znaków, oczekiwano do 40");
        line.quantity = form.Amount(p.quantity, L"Ilość", kQuantityPlaces);
        line.price = form.Amount(p.price, L"Cena");
        line.gross = form.Amount(p.gross, L"Brutto");
        form.Expect(form.Failed() || !line.quantity.IsZero(), vp::kBadArgument, L"Ilość 0");
        form.Expect(form.Failed() || !line.price.IsZero(), vp::kBadArgument, L"Cena 0");
        const std::optional<std::size_t> letter = device::RateLetterIndex(p.ptu);
        const std::wstring letters = Widen(device::kRateLetters);
        form.Expect(letter.has_value(), vp::kRateNotInUse, std::wstring(L"Stawka spoza ") + letters.front() + L" do " + letters.back());
        // An unknown letter leaves 0 here, but its refusal ends the decoding before the second
        // stage.
        line.letter = static_cast<int>(letter.value_or(0));
        request.refusal = form.Result();
        if (form.Failed()) return;

        CFieldCheck value;
        // The product at 2 places must equal the gross exactly: 1.500 times 2.50 gives 3.75, so a
        // gross of 3.76 is refused.
        const auto product = line.quantity.Times(line.price, 2);
        if (!product) {
            value.Fail(vp::kNotAnAmount, L"Ilość razy cena poza zakresem");
        } else if (*product != line.gross) {
            value.Fail(vp::kGrossMismatch, L"Brutto " + Widen(line.gross.Format(2)) + L", oczekiwano " + Widen(product->Format(2)));
        } else {
            ApplyDiscount(p, line, value);
        }
        request.value = value.Result();
    });
}
