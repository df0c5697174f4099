/*
 * Decodes a daily report record, with the date the operator may have confirmed, for the cash
 * register and the printout.
 */
#include "requests/DailyReportRequest.h"
#include "device/Cp1250.h"
#include "device/CenturyYear.h"

DailyReportRequest DecodeDailyReport(const LBDAYREP_PARAMS* params) {
    return DecodeRecord<DailyReportRequest>(params, [](const LBDAYREP_PARAMS& p, DailyReportRequest& request) {
        request.fields.Record(p);
        request.dated = p.dateFlag != 0;
        request.day = DateTime{FullYearOfCenturyByte(p.year), p.month, p.day};
        // An undated record may carry any bytes as its date without being refused.
        if (request.dated && !IsValidDate(request.day.year, request.day.month, request.day.day)) request.refusal = vp::kBadDate;
        request.registerNo = FromCp1250Pointer(p.registerNo);
        request.cashier = FromCp1250Pointer(p.cashier);
    });
}
