/*
 * Converts a cashier report record into wide texts for CPrintouts::CashierReport; a null record
 * gives a request with `present` false and no fields.
 */
#include "requests/CashierReportRequest.h"
#include "device/Cp1250.h"

CashierReportRequest DecodeCashierReport(const LBCSHREP_PARAMS* params) {
    return DecodeRecord<CashierReportRequest>(params, [](const LBCSHREP_PARAMS& p, CashierReportRequest& request) {
        request.fields.Record(p);
        request.shift = FromCp1250Pointer(p.shift);
        request.cashier = FromCp1250Pointer(p.cashier);
        request.registerNo = FromCp1250Pointer(p.registerNo);
    });
}
