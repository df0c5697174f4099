#include "requests/CashierReportRequest.h"

CashierReportRequest DecodeCashierReport(const LBCSHREP_PARAMS* params) {
    return DecodeRecord<CashierReportRequest>(params, [](const LBCSHREP_PARAMS& p, CashierReportRequest& request) {
        request.fields.Record(p);
        request.shift = p.shift;
        request.cashier = p.cashier;
        request.registerNo = p.registerNo;
    });
}
