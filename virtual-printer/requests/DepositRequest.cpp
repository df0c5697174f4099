#include "requests/DepositRequest.h"

#include "requests/FieldCheck.h"
#include "printouts/PaperRoll.h"

DepositRequest DecodeDeposit(const LBDEP_PARAMS* params, bool returned, bool storno) {
    return DecodeRecord<DepositRequest>(params, [returned, storno](const LBDEP_PARAMS& p, DepositRequest& request) {
        request.fields.Value(p.amount).Text(p.number).Value(p.quantity);

        DepositLine& deposit = request.deposit;
        deposit.returned = returned;
        deposit.storno = storno;
        CFieldCheck check;
        deposit.amount = check.Amount(p.amount, L"Kwota kaucji");
        check.Expect(check.Failed() || !deposit.amount.IsZero(), vp::kBadArgument, L"Kwota kaucji 0");
        deposit.number = FromCaller(p.number);
        if (p.quantity.text != nullptr) {
            check.Amount(p.quantity, L"Ilość kaucji", 3);
            deposit.quantity = FromCaller(p.quantity.text);
        }
        request.refusal = check.Result();
    });
}
