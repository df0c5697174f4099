#include "requests/PeriodByDateRequest.h"

PeriodByDateRequest DecodePeriodByDate(const LBFSKREP_D_PARAMS* params) {
    return DecodeRecord<PeriodByDateRequest>(params, [](const LBFSKREP_D_PARAMS& p, PeriodByDateRequest& request) {
        request.fields.Number(p.fromYear).Number(p.fromMonth).Number(p.fromDay).Number(p.toYear).Number(p.toMonth);
        request.fields.Number(p.toDay).Number(p.fixed1).Text(p.registerNo).Text(p.cashier);
        const DateTime from{FullYear(p.fromYear), p.fromMonth, p.fromDay, 0, 0, 0};
        const DateTime to{FullYear(p.toYear), p.toMonth, p.toDay, 23, 59, 59};
        if (!IsValidDate(from.year, from.month, from.day) || !IsValidDate(to.year, to.month, to.day) || to < from) {
            request.refusal = vp::kBadDate;
        }
        request.from = from;
        request.to = to;
        request.registerNo = p.registerNo;
        request.cashier = p.cashier;
    });
}
