/*
 * Decodes the newer and the older record that end a receipt into the same EndRequest, so that
 * settlement and printing need not know which one came. Each decoder does two jobs side by side:
 * it adds the raw values to `request.fields` in a set order, and it checks and converts them into
 * `request.input`, the extra lines and the footer. One CFieldCheck goes through all the helpers,
 * and its result becomes the refusal at the very end. The helpers append to the request, so the
 * order of their calls is also the order of the fields and of the printed rows.
 */
#include "requests/EndRequest.h"

#include "requests/FieldCheck.h"
#include "values/Widen.h"
#include "device/DiscountCodes.h"
#include "device/PaymentKinds.h"

namespace {

std::wstring PaymentKindRange() {
    return L"oczekiwano " + std::to_wstring(kFirstPaymentKind) + L" do " + std::to_wstring(kLastPaymentKind);
}

// The extra lines of an end record: each of the first `count` must be there.
void ReadLines(int count, int echoLimit, const char* const* lines, EndRequest& request, CFieldCheck& check) {
    for (int i = 0; lines != nullptr && i < count && i < echoLimit; ++i) request.fields.Text(lines[i]);
    check.Expect(count == 0 || lines != nullptr, vp::kMissingArgument, L"Linie dodatkowe: brak");
    for (int i = 0; lines != nullptr && i < count && i < echoLimit; ++i) request.extraLines.push_back(check.Required(lines[i]));
}

// The three arrays run in parallel, so they are read just when all of them are there; one missing
// array with a nonzero count is refused as a whole.
void ReadPayments(const LBTRXEND1_PARAMS& p, EndRequest& request, CFieldCheck& check) {
    const bool listed = p.paymentKinds && p.paymentNames && p.paymentAmounts;
    check.Expect(p.paymentCount == 0 || listed, vp::kMissingArgument, L"Formy płatności: brak");
    for (int i = 0; listed && i < p.paymentCount; ++i) {
        const int kind = p.paymentKinds[i];
        request.fields.Number(kind).Text(p.paymentNames[i]).Value(p.paymentAmounts[i]);
        // An unknown kind is noted and the loop goes on, so the remaining payments still reach the
        // fields.
        check.Expect(IsPaymentKind(kind), vp::kBadArgument, L"Rodzaj płatności " + std::to_wstring(kind) + L", " + PaymentKindRange());
        Payment payment;
        // The label joins the name of the kind with the name the register gave, and is printed as
        // it stands in CPrintouts::Receipt.
        payment.label = std::wstring(PaymentKindName(kind)) + L" " + check.Required(p.paymentNames[i]);
        payment.amount = check.Amount(p.paymentAmounts[i], L"Kwota płatności");
        // A zero payment is refused, but just when nothing failed before, so that an amount that
        // couldn't be read isn't called zero.
        check.Expect(check.Failed() || !payment.amount.IsZero(), vp::kBadArgument, L"Kwota płatności 0");
        request.input.payments.push_back(std::move(payment));
    }
}

// Runs once for the deposits taken and once for those returned; `returned` later gives the printed
// row its sign. As with payments, the arrays are parallel and all three are needed.
void ReadDeposits(bool returned, int count, const char* const* numbers, const LB_VALUE* quantities, const LB_VALUE* amounts,
                  EndRequest& request, CFieldCheck& check) {
    const bool listed = numbers && quantities && amounts;
    check.Expect(count == 0 || listed, vp::kMissingArgument, L"Kaucje: brak");
    for (int i = 0; listed && i < count; ++i) {
        request.fields.Text(numbers[i]).Value(quantities[i]).Value(amounts[i]);
        DepositLine deposit;
        deposit.returned = returned;
        deposit.number = check.Required(numbers[i]);
        // The quantity is read as a number and written back in short form, whereas DecodeDeposit
        // keeps the text as it came.
        deposit.quantity = Widen(check.Amount(quantities[i], L"Ilość kaucji", 3).FormatShort());
        deposit.amount = check.Amount(amounts[i], L"Kwota kaucji");
        request.input.deposits.push_back(std::move(deposit));
    }
}

// An amount whose flag is off is neither added to the fields nor demanded. The flags are kept
// beside the amounts, so a stated 0.00 can be told from none: with `hasChange` set, the receipt
// prints even zero change.
void ReadPaidAndChange(bool hasPaid, const LB_VALUE& paid, bool hasChange, const LB_VALUE& change, EndRequest& request,
                       CFieldCheck& check) {
    if (hasPaid) request.fields.Value(paid);
    if (hasChange) request.fields.Value(change);
    SettlementInput& input = request.input;
    input.hasPaid = hasPaid;
    input.paid = check.AmountIf(hasPaid, paid, L"Wpłacono");
    input.hasChange = hasChange;
    input.change = check.AmountIf(hasChange, change, L"Reszta");
}

}  // namespace

EndRequest DecodeEnd(const LBTRXEND1_PARAMS* params) {
    return DecodeRecord<EndRequest>(params, [](const LBTRXEND1_PARAMS& p, EndRequest& request) {
        CRequestFields& fields = request.fields;
        // The counts and flags go into the fields first, then the texts, and the amounts follow
        // further down. This order is part of the result and has to stay as it is.
        fields.Number(p.lineCount).Number(p.discountKind).Number(p.depositTakenCount).Number(p.depositReturnedCount);
        fields.Number(p.hasSystemNumber).Number(p.paymentCount).Number(p.hasChange).Number(p.hasPaid);
        fields.Text(p.registerNo).Text(p.cashier);
        if (p.hasSystemNumber) fields.Text(p.systemNumber);

        CFieldCheck check;
        const std::wstring footer = check.Required(p.registerNo) + L"  " + check.Required(p.cashier);
        // Goes in ahead of ReadLines, so the system number is printed above the record's own extra
        // lines and doesn't count towards their limit.
        if (p.hasSystemNumber) request.extraLines.push_back(L"Nr systemowy: " + check.Required(p.systemNumber));
        // Kind 0 means no discount and the codes count from 1, so the highest one allowed equals
        // the size of the table.
        check.Expect(p.discountKind <= std::size(device::kEndDiscounts), vp::kBadDiscount,
                     L"Rodzaj rabatu " + std::to_wstring(p.discountKind) + L", oczekiwano 0 do " + std::to_wstring(std::size(device::kEndDiscounts)));
        check.Expect(p.lineCount <= kEndLineCount, vp::kBadArgument,
                     L"Linie dodatkowe " + std::to_wstring(p.lineCount) + L", oczekiwano do " + std::to_wstring(kEndLineCount));
        check.Expect(p.paymentCount <= kEndPaymentCount, vp::kBadArgument,
                     L"Formy płatności " + std::to_wstring(p.paymentCount) + L", oczekiwano do " + std::to_wstring(kEndPaymentCount));
        ReadLines(p.lineCount, static_cast<int>(kEndLineCount), p.lines, request, check);

        fields.Value(p.total).Value(p.dsp);
        // The discount value joins the fields just when a kind is given, matching AmountIf below,
        // which gets the same condition.
        if (p.discountKind) fields.Value(p.discountValue);
        SettlementInput& input = request.input;
        input.total = check.Amount(p.total, L"Total");
        // Marks that this record states a DSP amount; the older record has none and leaves the
        // flag alone.
        input.hasDsp = true;
        input.dsp = check.Amount(p.dsp, L"Kwota DSP");
        input.adjustmentKind = p.discountKind;
        input.adjustmentValue = check.AmountIf(p.discountKind != 0, p.discountValue, L"Rabat");
        ReadPayments(p, request, check);
        // Deposits taken come before those returned, both in the fields and on the receipt.
        ReadDeposits(false, p.depositTakenCount, p.depositTakenNumbers, p.depositTakenQuantities, p.depositTakenAmounts, request, check);
        ReadDeposits(true, p.depositReturnedCount, p.depositReturnedNumbers, p.depositReturnedQuantities, p.depositReturnedAmounts,
                     request, check);
        ReadPaidAndChange(p.hasPaid != 0, p.paid, p.hasChange != 0, p.change, request, check);
        request.footer = footer;
        request.refusal = check.Result();
    });
}

// The older record has single flagged fields where the newer one has arrays, and a code in place
// of the register and cashier. The flags are added to the fields up front, even when they are off;
// the names and amounts follow for those that are on.
EndRequest DecodeOlderEnd(const O_LBTRXEND_PARAMS* params) {
    return DecodeRecord<EndRequest>(params, [](const O_LBTRXEND_PARAMS& p, EndRequest& request) {
        CRequestFields& fields = request.fields;
        fields.Number(p.lineCount).Number(p.discountKind).Number(p.hasPaid).Number(p.hasCard).Number(p.hasCheque);
        fields.Number(p.hasVoucher).Number(p.hasDepositTaken).Number(p.hasDepositReturned).Number(p.hasChange);
        fields.Text(p.code);

        CFieldCheck check;
        request.footer = L"Kod: " + check.Required(p.code);
        check.Expect(p.lineCount <= kOlderEndLineCount, vp::kBadArgument,
                     L"Linie dodatkowe " + std::to_wstring(p.lineCount) + L", oczekiwano do " + std::to_wstring(kOlderEndLineCount));
        check.Expect(p.discountKind <= device::kOlderEndDiscountCount, vp::kBadDiscount,
                     L"Rodzaj rabatu " + std::to_wstring(p.discountKind) + L", oczekiwano 0 do " + std::to_wstring(device::kOlderEndDiscountCount));
        ReadLines(p.lineCount, static_cast<int>(kOlderEndLineCount), p.lines, request, check);

        fields.Value(p.total);
        if (p.discountKind) fields.Value(p.discountValue);
        SettlementInput& input = request.input;
        input.total = check.Amount(p.total, L"Total");
        input.adjustmentKind = p.discountKind;   // the end's codes, of which it knows the first two
        input.adjustmentValue = check.AmountIf(p.discountKind != 0, p.discountValue, L"Rabat");
        // `name` and `amount` refer into the record itself, so a Form may not be kept beyond this
        // call.
        struct Form {
            bool on;
            const wchar_t* kind;
            const char* name;
            const LB_VALUE& amount;
        };
        // The order card, cheque, voucher sets the order in the fields and on the receipt,
        // whatever order the register had in mind.
        for (const Form& form : {Form{p.hasCard != 0, PaymentKindName(kPaymentCard), p.cardName, p.cardAmount},
                                 Form{p.hasCheque != 0, PaymentKindName(kPaymentCheque), p.chequeName, p.chequeAmount},
                                 Form{p.hasVoucher != 0, PaymentKindName(kPaymentVoucher), p.voucherName, p.voucherAmount}}) {
            if (!form.on) continue;
            fields.Text(form.name).Value(form.amount);
            Payment payment;
            payment.label = std::wstring(form.kind) + L" " + check.Required(form.name);
            payment.amount = check.Amount(form.amount, L"Kwota płatności");
            check.Expect(check.Failed() || !payment.amount.IsZero(), vp::kBadArgument, L"Kwota płatności 0");
            input.payments.push_back(std::move(payment));
        }
        // False comes first, so the deposit taken precedes the one returned. This record gives
        // neither number nor quantity; both stay empty, and the receipt then prints the label
        // without "nr".
        for (const bool returned : {false, true}) {
            if (!(returned ? p.hasDepositReturned : p.hasDepositTaken)) continue;
            const LB_VALUE& amount = returned ? p.depositReturnedAmount : p.depositTakenAmount;
            fields.Value(amount);
            DepositLine deposit;
            deposit.returned = returned;
            deposit.amount = check.Amount(amount, L"Kwota kaucji");
            input.deposits.push_back(std::move(deposit));
        }
        ReadPaidAndChange(p.hasPaid != 0, p.paid, p.hasChange != 0, p.change, request, check);
        request.refusal = check.Result();
    });
}
