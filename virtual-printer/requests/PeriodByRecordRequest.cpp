/*
 * Copies a range of daily record numbers out of the record without judging it;
 * CCashRegister::DailyRecordsNumbered tests such a range against the stored reports.
 */
#include "requests/PeriodByRecordRequest.h"
#include "device/Cp1250.h"

PeriodByRecordRequest DecodePeriodByRecord(const LBFSKREP_R_PARAMS* params) {
    return DecodeRecord<PeriodByRecordRequest>(params, [](const LBFSKREP_R_PARAMS& p, PeriodByRecordRequest& request) {
        request.fields.Record(p);
        request.fromRecord = p.fromRecord;
        request.toRecord = p.toRecord;
        request.registerNo = FromCp1250Pointer(p.registerNo);
        request.cashier = FromCp1250Pointer(p.cashier);
    });
}
