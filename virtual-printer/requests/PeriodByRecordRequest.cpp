#include "requests/PeriodByRecordRequest.h"

PeriodByRecordRequest DecodePeriodByRecord(const LBFSKREP_R_PARAMS* params) {
    return DecodeRecord<PeriodByRecordRequest>(params, [](const LBFSKREP_R_PARAMS& p, PeriodByRecordRequest& request) {
        request.fields.Record(p);
        request.fromRecord = p.fromRecord;
        request.toRecord = p.toRecord;
        request.registerNo = p.registerNo;
        request.cashier = p.cashier;
    });
}
