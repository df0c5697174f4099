/*
 * Decodes one deposit record; the caller's two flags say whether it was taken or returned, and
 * whether this cancels it.
 */
#include "requests/DepositRequest.h"

#include "requests/FieldCheck.h"
#include "device/Cp1250.h"

DepositRequest DecodeDeposit(const LBDEP_PARAMS* params, bool returned, bool storno) {
    return DecodeRecord<DepositRequest>(params, [returned, storno](const LBDEP_PARAMS& p, DepositRequest& request) {
        request.fields.Record(p);

        DepositLine& deposit = request.deposit;
        deposit.returned = returned;
        deposit.storno = storno;
        CFieldCheck check;
        deposit.amount = check.Amount(p.amount, L"Kwota kaucji");
        // Zero is tested just while nothing has failed, so an unreadable amount isn't also
        // reported as zero.
        check.Expect(check.Failed() || !deposit.amount.IsZero(), vp::kBadArgument, L"Kwota kaucji 0");
        deposit.number = FromCp1250Pointer(p.number);
        if (p.quantity.text != nullptr) {
            // Called for its check alone: the line keeps the quantity as the text that came.
            check.Amount(p.quantity, L"Ilość kaucji", 3);
            deposit.quantity = FromCp1250Pointer(p.quantity.text);
        }
        request.refusal = check.Result();
    });
}
