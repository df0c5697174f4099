/*
 * Decodes a range of days into the first second of the first day and the last second of the last,
 * refusing impossible dates and reversed ranges.
 */
#include "requests/PeriodByDateRequest.h"
#include "device/Cp1250.h"
#include "device/CenturyYear.h"

PeriodByDateRequest DecodePeriodByDate(const LBFSKREP_D_PARAMS* params) {
    return DecodeRecord<PeriodByDateRequest>(params, [](const LBFSKREP_D_PARAMS& p, PeriodByDateRequest& request) {
        request.fields.Record(p);
        const DateTime from{FullYearOfCenturyByte(p.fromYear), p.fromMonth, p.fromDay, 0, 0, 0};
        // Ending at 23:59:59 keeps a one-day range valid and takes in records written late that
        // day.
        const DateTime to{FullYearOfCenturyByte(p.toYear), p.toMonth, p.toDay, 23, 59, 59};
        if (!IsValidDate(from.year, from.month, from.day) || !IsValidDate(to.year, to.month, to.day) || to < from) {
            request.refusal = vp::kBadDate;
        }
        request.from = from;
        request.to = to;
        request.registerNo = FromCp1250Pointer(p.registerNo);
        request.cashier = FromCp1250Pointer(p.cashier);
    });
}
