/*
 * Decodes a deposit record into its raw fields and its checked values, and carries a failed check
 * along as the request's refusal.
 */
#include "DepositRequest.h"

#include "FieldCheck.h"
#include "PaperRoll.h"

DepositRequest DecodeDeposit(const LBDEP_PARAMS* params, bool returned, bool storno) {
    DepositRequest request;
    if (params == nullptr) return request;
    request.present = true;
    request.fields.Value(params->amount).Text(params->number).Value(params->quantity);

    DepositLine& deposit = request.deposit;
    deposit.returned = returned;
    deposit.storno = storno;
    CFieldCheck check;
    deposit.amount = check.Amount(params->amount, L"Kwota kaucji");
    // An amount that already failed its check is not also reported as zero.
    check.Expect(check.Failed() || !deposit.amount.IsZero(), vp::kBadArgument, L"Kwota kaucji 0");
    deposit.number = FromCaller(params->number);
    // The quantity is optional. Its check serves only the refusal; the deposit keeps the caller's
    // text.
    if (params->quantity.text != nullptr) {
        check.Amount(params->quantity, L"Ilość kaucji", 3);
        deposit.quantity = FromCaller(params->quantity.text);
    }
    request.refusal = check.Result();
    return request;
}
