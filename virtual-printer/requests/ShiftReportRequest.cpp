/*
 * Decodes a shift report whose figures the caller has worked out. The scalar fields are recorded
 * first, in a fixed order, with the lists represented only by their counts. Texts and list
 * pointers are checked before the lists are walked; amounts, payments and deposits then share the
 * same CFieldCheck, so the earliest refusal wins. The one figure calculated here is the total of
 * each deposit list, which must match the sum that came with it.
 */
#include "requests/ShiftReportRequest.h"

#include "requests/FieldCheck.h"
#include "values/Widen.h"
#include "device/PaymentKinds.h"

ShiftReportRequest DecodeShiftReport(const LBCSHREP2_PARAMS* params) {
    return DecodeRecord<ShiftReportRequest>(params, [](const LBCSHREP2_PARAMS& p, ShiftReportRequest& request) {
        CRequestFields& fields = request.fields;
        fields.Number(p.depositTakenCount).Number(p.depositReturnedCount).Number(p.paymentCount);
        fields.Text(p.shift).Text(p.registerNo).Text(p.cashier).Text(p.timeFrom).Text(p.timeTo);
        fields.Value(p.amount1).Value(p.amount2).Value(p.amount3).Value(p.amount4).Value(p.amount5);
        fields.Value(p.depositTakenSum).Value(p.depositReturnedSum).Value(p.amount6);
        fields.Number(p.number1).Number(p.number2).Number(p.number3);

        CFieldCheck check;
        request.shift = check.Required(p.shift);
        request.registerNo = check.Required(p.registerNo);
        request.cashier = check.Required(p.cashier);
        request.timeFrom = check.Required(p.timeFrom);
        request.timeTo = check.Required(p.timeTo);
        // A list may be null only when its count is 0.
        check.Expect(p.paymentCount == 0 || (p.paymentKinds && p.paymentNames && p.paymentAmounts), vp::kMissingArgument,
                     L"Formy płatności: brak");
        check.Expect(p.depositTakenCount == 0 || (p.depositTakenNames && p.depositTakenAmounts), vp::kMissingArgument,
                     L"Kaucje pobrane: brak");
        check.Expect(p.depositReturnedCount == 0 || (p.depositReturnedNames && p.depositReturnedAmounts), vp::kMissingArgument,
                     L"Kaucje zwrócone: brak");
        // This return protects the loops below, which index the lists by their counts and would
        // otherwise read through a null pointer.
        if (check.Failed()) {
            request.refusal = check.Result();
            return;
        }
        // The order here fixes which figure lands at which index of request.amounts, and the
        // number of entries must match its size of 6.
        const LB_VALUE* const amountFields[] = {&p.amount1, &p.amount2, &p.amount3, &p.amount4, &p.amount5, &p.amount6};
        for (std::size_t i = 0; i < request.amounts.size(); ++i) request.amounts[i] = check.Amount(*amountFields[i], L"Kwota raportu");
        for (int i = 0; i < p.paymentCount; ++i) {
            const int kind = p.paymentKinds[i];
            check.Expect(IsPaymentKind(kind), vp::kBadArgument, L"Rodzaj płatności " + std::to_wstring(kind) + L", oczekiwano " +
                                                          std::to_wstring(kFirstPaymentKind) + L" do " + std::to_wstring(kLastPaymentKind));
            const std::wstring name = check.Required(p.paymentNames[i]);
            const CDecimal amount = check.Amount(p.paymentAmounts[i], L"Kwota płatności");
            // Kind 1 with the name "Debet" becomes "Karta Debet". The entry is added even after a
            // refusal, so refusal must be looked at before the list is used.
            request.payments.emplace_back(std::wstring(PaymentKindName(kind)) + L" " + name, amount);
        }
        struct DepositList {
            int count;
            const char* const* names;
            const LB_VALUE* amounts;
            const LB_VALUE& sum;
        };
        const DepositList lists[] = {{p.depositTakenCount, p.depositTakenNames, p.depositTakenAmounts, p.depositTakenSum},
                                     {p.depositReturnedCount, p.depositReturnedNames, p.depositReturnedAmounts, p.depositReturnedSum}};
        for (std::size_t k = 0; k < 2; ++k) {
            CDecimal listed;
            for (int i = 0; i < lists[k].count; ++i) {
                const std::wstring name = check.Required(lists[k].names[i]);
                const CDecimal amount = check.Amount(lists[k].amounts[i], L"Kwota kaucji");
                listed += amount;
                request.deposits[k].emplace_back(name, amount);
            }
            request.depositSums[k] = check.Amount(lists[k].sum, L"Suma kaucji");
            // Entries of 10.00 and 5.50 need a sum of 15.50; an empty list needs a sum of 0. After
            // an earlier refusal the comparison is skipped, since the amounts may be defaults.
            check.Expect(check.Failed() || request.depositSums[k] == listed, vp::kDepositMismatch,
                         L"Suma kaucji: oczekiwano " + Widen(listed.Format(2)) + L", podano " + Widen(request.depositSums[k].Format(2)));
        }
        request.numbers = {p.number1, p.number2, p.number3};
        request.refusal = check.Result();
    });
}
