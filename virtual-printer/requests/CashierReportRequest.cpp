#include "requests/CashierReportRequest.h"

CashierReportRequest DecodeCashierReport(const LBCSHREP_PARAMS* params) {
    return DecodeRecord<CashierReportRequest>(params, [](const LBCSHREP_PARAMS& p, CashierReportRequest& request) {
        request.fields.Number(p.fixed1).Text(p.shift).Text(p.cashier).Text(p.registerNo);
        request.shift = p.shift;
        request.cashier = p.cashier;
        request.registerNo = p.registerNo;
    });
}
