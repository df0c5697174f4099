#pragma once
#include <string>

#include "DateTime.h"
#include "Refusal.h"
#include "RequestFields.h"
#include "device/DeviceRecords.h"

// The smaller records as they came: each with its fields for the sequence and what it asks.

struct HeaderRequest : DecodedRecord {
    std::string header;   // Windows-1250, as the state keeps it
};
HeaderRequest DecodeHeader(const char* header, const char* registerNo, const char* cashier);

struct DailyReportRequest : DecodedRecord {
    bool dated = false;   // the operator confirms the printer's date
    DateTime day;
    const char* registerNo = nullptr;
    const char* cashier = nullptr;
};
DailyReportRequest DecodeDailyReport(const LBDAYREP_PARAMS* params);

struct PeriodByDateRequest : DecodedRecord {
    DateTime from, to;
    const char* registerNo = nullptr;
    const char* cashier = nullptr;
};
PeriodByDateRequest DecodePeriodByDate(const LBFSKREP_D_PARAMS* params);

struct PeriodByRecordRequest : DecodedRecord {
    int fromRecord = 0, toRecord = 0;
    const char* registerNo = nullptr;
    const char* cashier = nullptr;
};
PeriodByRecordRequest DecodePeriodByRecord(const LBFSKREP_R_PARAMS* params);

struct CashierReportRequest : DecodedRecord {
    const char* shift = nullptr;
    const char* cashier = nullptr;
    const char* registerNo = nullptr;
};
CashierReportRequest DecodeCashierReport(const LBCSHREP_PARAMS* params);

struct MemoryPositionRequest : DecodedRecord {
    DateTime from;
};
MemoryPositionRequest DecodeMemoryPosition(const LBFSTRQ25_PARAMS* params);
