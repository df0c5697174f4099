#include "requests/DailyReportRequest.h"

DailyReportRequest DecodeDailyReport(const LBDAYREP_PARAMS* params) {
    return DecodeRecord<DailyReportRequest>(params, [](const LBDAYREP_PARAMS& p, DailyReportRequest& request) {
        request.fields.Number(p.dateFlag).Number(p.year).Number(p.month).Number(p.day).Text(p.registerNo).Text(p.cashier);
        request.dated = p.dateFlag != 0;
        request.day = DateTime{FullYear(p.year), p.month, p.day};
        if (request.dated && !IsValidDate(request.day.year, request.day.month, request.day.day)) request.refusal = vp::kBadDate;
        request.registerNo = p.registerNo;
        request.cashier = p.cashier;
    });
}
