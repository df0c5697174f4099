/*
 * Turns the raw report and header parameters into request objects. Each decoder first copies the
 * incoming values into the field list, in the record's own order, and then fills the typed
 * members. A bad value is noted in the request's refusal and does not stop the decoding, so the
 * sequence can still show the request as it came. Register, cashier and shift texts stay pointers
 * into the caller's memory and are valid only as long as that memory is.
 */
#include "ReportRequests.h"

#include <cstring>

namespace {

// The refusal text in DecodeHeader spells out 500 as well, so the two must change together.
constexpr std::size_t kMaxHeaderLength = 500;

}  // namespace

HeaderRequest DecodeHeader(const char* header, const char* registerNo, const char* cashier) {
    HeaderRequest request;
    // The header comes as separate arguments with no record around them, so the request always
    // counts as present; only a null header is refused, not a null register or cashier.
    request.present = true;
    request.fields.Text(header).Text(registerNo).Text(cashier);
    if (header == nullptr) {
        request.refusal = Refusal(vp::kMissingArgument, L"Nagłówek: brak");
    } else if (const std::size_t length = std::strlen(header); length > kMaxHeaderLength) {
        request.refusal = Refusal(vp::kTextTooLong, L"Nagłówek ma " + std::to_wstring(length) + L" znaków, oczekiwano do 500");
    } else {
        // Copied, unlike the register and cashier texts, which go only into the fields.
        request.header = header;
    }
    return request;
}

DailyReportRequest DecodeDailyReport(const LBDAYREP_PARAMS* params) {
    return DecodeRecord<DailyReportRequest>(params, [](const LBDAYREP_PARAMS& p, DailyReportRequest& request) {
        request.fields.Number(p.dateFlag).Number(p.year).Number(p.month).Number(p.day).Text(p.registerNo).Text(p.cashier);
        request.dated = p.dateFlag != 0;
        request.day = DateTime{FullYear(p.year), p.month, p.day};
        // With dateFlag zero the date is not checked, so `day` may hold anything and has a meaning
        // only when `dated` is set.
        if (request.dated && !IsValidDate(request.day.year, request.day.month, request.day.day)) request.refusal = vp::kBadDate;
        request.registerNo = p.registerNo;
        request.cashier = p.cashier;
    });
}

PeriodByDateRequest DecodePeriodByDate(const LBFSKREP_D_PARAMS* params) {
    return DecodeRecord<PeriodByDateRequest>(params, [](const LBFSKREP_D_PARAMS& p, PeriodByDateRequest& request) {
        request.fields.Number(p.fromYear).Number(p.fromMonth).Number(p.fromDay).Number(p.toYear).Number(p.toMonth);
        request.fields.Number(p.toDay).Number(p.fixed1).Text(p.registerNo).Text(p.cashier);
        // Both end days count in full: the same day given twice runs from 00:00:00 to 23:59:59 and
        // passes, while an end before the start is refused.
        const DateTime from{FullYear(p.fromYear), p.fromMonth, p.fromDay, 0, 0, 0};
        const DateTime to{FullYear(p.toYear), p.toMonth, p.toDay, 23, 59, 59};
        if (!IsValidDate(from.year, from.month, from.day) || !IsValidDate(to.year, to.month, to.day) || to < from) {
            request.refusal = vp::kBadDate;
        }
        // Filled even after a refusal, so the refusal must be looked at before the dates are used.
        request.from = from;
        request.to = to;
        request.registerNo = p.registerNo;
        request.cashier = p.cashier;
    });
}

PeriodByRecordRequest DecodePeriodByRecord(const LBFSKREP_R_PARAMS* params) {
    return DecodeRecord<PeriodByRecordRequest>(params, [](const LBFSKREP_R_PARAMS& p, PeriodByRecordRequest& request) {
        // The order of fields follows each record: fixed1 leads here, but comes after the dates in
        // the period by date.
        request.fields.Number(p.fixed1).Number(p.fromRecord).Number(p.toRecord).Text(p.registerNo).Text(p.cashier);
        request.fromRecord = p.fromRecord;
        request.toRecord = p.toRecord;
        request.registerNo = p.registerNo;
        request.cashier = p.cashier;
    });
}

CashierReportRequest DecodeCashierReport(const LBCSHREP_PARAMS* params) {
    return DecodeRecord<CashierReportRequest>(params, [](const LBCSHREP_PARAMS& p, CashierReportRequest& request) {
        // The cashier comes before the register here, the reverse of the other reports.
        request.fields.Number(p.fixed1).Text(p.shift).Text(p.cashier).Text(p.registerNo);
        request.shift = p.shift;
        request.cashier = p.cashier;
        request.registerNo = p.registerNo;
    });
}

MemoryPositionRequest DecodeMemoryPosition(const LBFSTRQ25_PARAMS* params) {
    return DecodeRecord<MemoryPositionRequest>(params, [](const LBFSTRQ25_PARAMS& p, MemoryPositionRequest& request) {
        request.fields.Number(p.year).Number(p.month).Number(p.day).Number(p.hour).Number(p.minute).Number(p.second);
        request.from = DateTime{FullYear(p.year), p.month, p.day, p.hour, p.minute, p.second};
        const DateTime& when = request.from;
        // A wrong time of day gives the same code as a wrong date.
        if (!IsValidDate(when.year, when.month, when.day) || !IsValidTime(when.hour, when.minute, when.second)) {
            request.refusal = vp::kBadDate;
        }
    });
}
