#pragma once
// What the program sends in each field of a record, and in each plain argument, when the
// operator changes nothing in its dialog (or, for the report commands, always). A script that
// leaves a field out gets this value; the replay's README lists them beside the field lists.
//
// Each value is JSON, as a trace writes the field. A list's `more` is the value of each entry
// beyond the ones the list holds (a dialog whose input fields keep the last row's texts adds that
// row again). A date that the program takes from the printer's clock is written as
// "today:year", "today:month" or "today:day" (the year within its century), a time as
// "now:hour", "now:minute" or "now:second": whoever fills it in takes its own clock. A field
// without a default (the program reads it from the printer, or has no dialog for it) must be
// given.
#include <span>
#include <string_view>

#include "device/DeviceRecords.h"

namespace device {

struct FieldDefault {
    std::string_view field;
    std::string_view json;
    std::string_view more = {};
};

inline constexpr std::string_view kToday = "today:";
inline constexpr std::string_view kNow = "now:";

template <class R>
inline constexpr std::span<const FieldDefault> kRecordDefaults{};

inline constexpr FieldDefault kRatesDefaults[] = {
    {"count", "7"},
    {"dateFlag", "1"},
    {"year", "today:year"},
    {"month", "today:month"},
    {"day", "today:day"},
    {"rates", R"(["7.00","8.00","9.00","10.00","11.00","100","100"])"},
    {"registerNo", R"("kas1")"},
    {"cashier", R"("kasjer2")"},
};
template <>
inline constexpr std::span<const FieldDefault> kRecordDefaults<LBSETPTU_PARAMS> = kRatesDefaults;

inline constexpr FieldDefault kLineDefaults[] = {
    {"lineNo", "1"},
    {"discountKind", "0"},
    {"name", R"("towar1")"},
    {"quantity", R"("10")"},
    {"ptu", R"("A")"},
    {"price", R"("1.20")"},
    {"gross", R"("12")"},
    {"discountValue", R"("0")"},
};
template <>
inline constexpr std::span<const FieldDefault> kRecordDefaults<LBTRSLN_PARAMS> = kLineDefaults;

// The amount has no default of its own in the dialog: it starts empty.
inline constexpr FieldDefault kDepositDefaults[] = {
    {"amount", R"("")"},
    {"number", R"("1")"},
    {"quantity", R"("1")"},
};
template <>
inline constexpr std::span<const FieldDefault> kRecordDefaults<LBDEP_PARAMS> = kDepositDefaults;

inline constexpr FieldDefault kEndDefaults[] = {
    {"lineCount", "0"},
    {"fixed1", "0"},
    {"fixed2", "1"},
    {"fixed3", "0"},
    {"discountKind", "0"},
    {"depositTakenCount", "0"},
    {"depositReturnedCount", "0"},
    {"hasSystemNumber", "1"},
    {"paymentCount", "2"},
    {"hasChange", "0"},
    {"hasPaid", "0"},
    {"paymentKinds", "[1,2]", "2"},
    {"registerNo", R"("Kasa 1")"},
    {"cashier", R"("Kasjer 1")"},
    {"systemNumber", R"("nr1")"},
    {"lines", R"(["","",""])"},
    {"paymentNames", R"(["visa","czek"])", R"("czek")"},
    {"depositTakenNumbers", "[]", R"("")"},
    {"depositTakenQuantities", "[]", R"("")"},
    {"depositReturnedNumbers", "[]", R"("")"},
    {"depositReturnedQuantities", "[]", R"("")"},
    {"total", R"("12")"},
    {"dsp", R"("12")"},
    {"discountValue", R"("")"},
    {"paid", R"("")"},
    {"paymentAmounts", R"(["10","2"])", R"("2")"},
    {"change", R"("")"},
    {"depositTakenAmounts", "[]", R"("")"},
    {"depositReturnedAmounts", "[]", R"("")"},
};
template <>
inline constexpr std::span<const FieldDefault> kRecordDefaults<LBTRXEND1_PARAMS> = kEndDefaults;

inline constexpr FieldDefault kOlderEndDefaults[] = {
    {"lineCount", "0"},
    {"fixed1", "0"},
    {"fixed2", "1"},
    {"discountKind", "0"},
    {"hasPaid", "0"},
    {"hasCard", "0"},
    {"hasCheque", "0"},
    {"hasVoucher", "0"},
    {"hasDepositTaken", "0"},
    {"hasDepositReturned", "0"},
    {"hasChange", "0"},
    {"code", R"("12A")"},
    {"lines", R"(["Linia 1","Linia 2","Linia 3","Linia 4","Linia 5"])"},
    {"cardName", R"("Karta")"},
    {"chequeName", R"("Czek")"},
    {"voucherName", R"("Bon")"},
    {"total", R"("12.00")"},
    {"discountValue", R"("5.5")"},
    {"paid", R"("1.00")"},
    {"cardAmount", R"("1.00")"},
    {"chequeAmount", R"("1.00")"},
    {"voucherAmount", R"("1.00")"},
    {"depositTakenAmount", R"("5.00")"},
    {"depositReturnedAmount", R"("5.00")"},
    {"change", R"("1.00")"},
};
template <>
inline constexpr std::span<const FieldDefault> kRecordDefaults<O_LBTRXEND_PARAMS> = kOlderEndDefaults;

// The daily report without a date.
inline constexpr FieldDefault kDailyReportDefaults[] = {
    {"dateFlag", "0"},
    {"year", "0"},
    {"month", "0"},
    {"day", "0"},
    {"registerNo", R"("Nr1")"},
    {"cashier", R"("Kasjer1")"},
};
template <>
inline constexpr std::span<const FieldDefault> kRecordDefaults<LBDAYREP_PARAMS> = kDailyReportDefaults;

inline constexpr FieldDefault kPeriodByDateDefaults[] = {
    {"fromYear", "1"},
    {"fromMonth", "1"},
    {"fromDay", "1"},
    {"toYear", "today:year"},
    {"toMonth", "today:month"},
    {"toDay", "today:day"},
    {"fixed1", "1"},
    {"registerNo", R"("Nr1")"},
    {"cashier", R"("Kasjer1")"},
};
template <>
inline constexpr std::span<const FieldDefault> kRecordDefaults<LBFSKREP_D_PARAMS> = kPeriodByDateDefaults;

// The last record is the printer's count of daily records: a script gives it.
inline constexpr FieldDefault kPeriodByRecordDefaults[] = {
    {"fixed1", "17"},
    {"fromRecord", "1"},
    {"registerNo", R"("Nr1")"},
    {"cashier", R"("Kasjer1")"},
};
template <>
inline constexpr std::span<const FieldDefault> kRecordDefaults<LBFSKREP_R_PARAMS> = kPeriodByRecordDefaults;

inline constexpr FieldDefault kCashierReportDefaults[] = {
    {"fixed1", "23"},
    {"shift", R"("Zmiana 1")"},
    {"cashier", R"("Kasjer 1")"},
    {"registerNo", R"("Kasa 1")"},
};
template <>
inline constexpr std::span<const FieldDefault> kRecordDefaults<LBCSHREP_PARAMS> = kCashierReportDefaults;

// The fiscal memory read by date starts at the moment its pickers show: now.
inline constexpr FieldDefault kReadFromDefaults[] = {
    {"reserved", "0"},
    {"year", "today:year"},
    {"month", "today:month"},
    {"day", "today:day"},
    {"hour", "now:hour"},
    {"minute", "now:minute"},
    {"second", "now:second"},
};
template <>
inline constexpr std::span<const FieldDefault> kRecordDefaults<LBFSTRQ25_PARAMS> = kReadFromDefaults;

// The plain arguments (texts and numbers) of the functions whose dialogs give them a default.
struct ArgumentDefaults {
    std::string_view function;
    std::span<const FieldDefault> arguments;
};
inline constexpr FieldDefault kHeaderArguments[] = {
    {"header", R"("")"}, {"registerNo", R"("kas1")"}, {"cashier", R"("kasjer2")"}};
inline constexpr FieldDefault kStartArguments[] = {{"lineCount", "0"}};   // an on-line receipt
inline constexpr FieldDefault kCancelArguments[] = {{"registerNo", R"("Kasa 1")"}, {"cashier", R"("Kasjer 1")"}};
inline constexpr FieldDefault kPositionArguments[] = {{"recordNumber", "0"}};
inline constexpr ArgumentDefaults kArgumentDefaults[] = {
    {"LBSETHDR", kHeaderArguments},
    {"LBTRSHDR", kStartArguments},
    {"LBTREXITCAN", kCancelArguments},
    {"LBFSTRQ26", kPositionArguments},
};

constexpr std::span<const FieldDefault> ArgumentDefaultsOf(std::string_view function) {
    for (const ArgumentDefaults& entry : kArgumentDefaults)
        if (entry.function == function) return entry.arguments;
    return {};
}

}  // namespace device
