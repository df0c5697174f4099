#pragma once
// The fields of every record, each listed once and in layout order. Whoever walks a record
// (the tracer decoding the caller's memory, the replay encoding a record from a trace, the
// virtual printer reading a request) calls Visit and gets one visitor call per field:
//
//     struct Printer {
//         void Byte(std::string_view name, const std::uint8_t& field);
//         void Number(std::string_view name, const std::int32_t& field);
//         void HexWord(std::string_view name, const std::uint32_t& field);   // a status word
//         void Letter(std::string_view name, const char& field);            // one character, 0 for none
//         template <std::size_t N> void Bytes(std::string_view name, const std::uint8_t (&field)[N]);
//         void Text(std::string_view name, const char* const& field, device::Part part = {});
//         void Value(std::string_view name, const LB_VALUE& field, device::Part part = {});
//         template <class P> void TextList(std::string_view name, P& field, device::Count count, device::Part part = {});
//         template <class P> void ValueList(std::string_view name, P& field, device::Count count, device::Part part = {});
//         template <class P> void ByteList(std::string_view name, P& field, device::Count count, device::Part part = {});
//         void RateTexts(std::string_view prefix, const char* const (&field)[device::kRateLetterCount]);  // prefix + "A".."G"
//     };
//     const LBTRSLN_PARAMS& line = ...;
//     Printer printer;
//     device::Visit(line, printer);
//
// A walker that builds a record passes it non-const and gets each field as a reference it can
// assign (`const char*&`, `LB_VALUE&`, `LB_VALUE*&` or `const LB_VALUE*&` ...), so visitors take
// the field's type as a template parameter where both walks must work. Fields come in layout
// order, so the counts and flags that govern a later list or part are already set (or read)
// when that list or part is visited. A field whose Part is off is not read by the library;
// its value stays whatever the caller left there. A list holds count.Entries() entries.
// LBFSTRQ27_PARAMS is walked with the kind that the library reported beside it, since its
// fields depend on that kind. RateFieldName gives the name a rate text is logged under.
// How each kind of field stands in a trace is TraceForm.h's.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "device/DeviceRecords.h"
#include "device/FiscalRecordKinds.h"
#include "device/RateLetters.h"

namespace device {

// The part of a record that a field belongs to: on unless a flag or a count of the record
// switches it off.
struct Part {
    std::string_view flag;  // the field that switches it; empty for a field that is always read
    bool on = true;
};

constexpr Part SwitchedBy(std::string_view flag, bool on) { return {flag, on}; }

// How many entries a list holds: the value of its counting field, or a fixed length, and at
// most `limit` (what the record can hold or the library reads).
struct Count {
    std::string_view field;  // the counting field; empty for a fixed length
    std::size_t value = 0;
    std::size_t limit = 0;

    constexpr std::size_t Entries() const { return value < limit ? value : limit; }
};

constexpr Count CountedBy(std::string_view field, std::size_t value, std::size_t limit = 255) {
    return {field, value, limit};
}
constexpr Count FixedLength(std::size_t length) { return {{}, length, length}; }

// The name of the rate text at `index` in a group logged as `prefix` ("rateText" -> "rateTextA").
inline std::string RateFieldName(std::string_view prefix, std::size_t index) {
    std::string name(prefix);
    name += kRateLetters[index];
    return name;
}

// Records that the library fills: the caller hands over only where they go.
template <class R>
inline constexpr bool kFilledByLibrary = false;
template <>
inline constexpr bool kFilledByLibrary<LBSENDCK_PARAMS> = true;
template <>
inline constexpr bool kFilledByLibrary<GetStatus_CashRegister_PARAMS> = true;
template <>
inline constexpr bool kFilledByLibrary<LBFSTRQ_PARAMS> = true;
template <>
inline constexpr bool kFilledByLibrary<O_LBFSTRQ_PARAMS> = true;
template <>
inline constexpr bool kFilledByLibrary<LBFSTRQ24_PARAMS> = true;
template <>
inline constexpr bool kFilledByLibrary<LBFSTRQ27_PARAMS> = true;

// Records whose fields depend on a kind that the library reports in a byte beside them.
template <class R>
inline constexpr bool kFieldsDependOnKind = std::is_same_v<R, LBFSTRQ27_PARAMS>;

// Matches a record type walked read-only or writable.
template <class R, class Record>
concept RecordOf = std::is_same_v<std::remove_const_t<R>, Record>;

template <RecordOf<LBSENDCK_PARAMS> R, class V>
void Visit(R& r, V& v) {
    v.Byte("year", r.year);
    v.Byte("month", r.month);
    v.Byte("day", r.day);
    v.Bytes("unread", r.unread);
}

template <RecordOf<GetStatus_CashRegister_PARAMS> R, class V>
void Visit(R& r, V& v) {
    v.HexWord("word0", r.word0);
    v.HexWord("word1", r.word1);
    v.HexWord("statusWord", r.statusWord);
    v.HexWord("word3", r.word3);
}

// The long status and the status of the older command set differ only in the TRF flag.
template <class R, class V>
    requires RecordOf<R, LBFSTRQ_PARAMS> || RecordOf<R, O_LBFSTRQ_PARAMS>
void Visit(R& r, V& v) {
    v.Byte("prevSeqError", r.prevSeqError);
    v.Byte("mode", r.mode);
    v.Byte("transactionActive", r.transactionActive);
    if constexpr (RecordOf<R, LBFSTRQ_PARAMS>) v.Byte("trf", r.trf);
    v.Byte("unread", r.unread);
    v.Byte("ramClears", r.ramClears);
    v.Byte("lastRecordYear", r.lastRecordYear);
    v.Byte("lastRecordMonth", r.lastRecordMonth);
    v.Byte("lastRecordDay", r.lastRecordDay);
    v.RateTexts("rateText", r.rateText);
    v.Number("receipts", r.receipts);
    v.RateTexts("totalizerText", r.totalizerText);
    v.Text("cash", r.cash);
    v.Text("uniqueNumber", r.uniqueNumber);
}

template <RecordOf<LBSETPTU_PARAMS> R, class V>
void Visit(R& r, V& v) {
    v.Byte("count", r.count);
    v.Byte("dateFlag", r.dateFlag);
    v.Byte("year", r.year);
    v.Byte("month", r.month);
    v.Byte("day", r.day);
    // The library reads the rates in use; the slots beyond the count carry nothing.
    v.ValueList("rates", r.rates, CountedBy("count", r.count, kRateLetterCount));
    v.Text("registerNo", r.registerNo);
    v.Text("cashier", r.cashier);
}

template <RecordOf<LBTRSLN_PARAMS> R, class V>
void Visit(R& r, V& v) {
    v.Byte("lineNo", r.lineNo);
    v.Byte("discountKind", r.discountKind);
    v.Text("name", r.name);
    v.Value("quantity", r.quantity);
    v.Letter("ptu", r.ptu);
    v.Value("price", r.price);
    v.Value("gross", r.gross);
    v.Value("discountValue", r.discountValue);
}

template <RecordOf<LBDEP_PARAMS> R, class V>
void Visit(R& r, V& v) {
    v.Value("amount", r.amount);
    v.Text("number", r.number);
    v.Value("quantity", r.quantity);
}

template <RecordOf<LBTRXEND1_PARAMS> R, class V>
void Visit(R& r, V& v) {
    v.Byte("lineCount", r.lineCount);
    v.Byte("fixed1", r.fixed1);
    v.Byte("fixed2", r.fixed2);
    v.Byte("fixed3", r.fixed3);
    v.Byte("discountKind", r.discountKind);
    v.Byte("depositTakenCount", r.depositTakenCount);
    v.Byte("depositReturnedCount", r.depositReturnedCount);
    v.Byte("hasSystemNumber", r.hasSystemNumber);
    v.Byte("paymentCount", r.paymentCount);
    v.Byte("hasChange", r.hasChange);
    v.Byte("hasPaid", r.hasPaid);
    const Part payments = SwitchedBy("paymentCount", r.paymentCount != 0);
    const Part taken = SwitchedBy("depositTakenCount", r.depositTakenCount != 0);
    const Part returned = SwitchedBy("depositReturnedCount", r.depositReturnedCount != 0);
    const Count paymentCount = CountedBy("paymentCount", r.paymentCount);
    const Count takenCount = CountedBy("depositTakenCount", r.depositTakenCount);
    const Count returnedCount = CountedBy("depositReturnedCount", r.depositReturnedCount);
    v.ByteList("paymentKinds", r.paymentKinds, paymentCount, payments);
    v.Text("registerNo", r.registerNo);
    v.Text("cashier", r.cashier);
    v.Text("systemNumber", r.systemNumber, SwitchedBy("hasSystemNumber", r.hasSystemNumber != 0));
    // All three line pointers are set whenever lines are sent; only the first lineCount count.
    v.TextList("lines", r.lines, FixedLength(kEndLineCount), SwitchedBy("lineCount", r.lineCount != 0));
    v.TextList("paymentNames", r.paymentNames, paymentCount, payments);
    v.TextList("depositTakenNumbers", r.depositTakenNumbers, takenCount, taken);
    v.ValueList("depositTakenQuantities", r.depositTakenQuantities, takenCount, taken);
    v.TextList("depositReturnedNumbers", r.depositReturnedNumbers, returnedCount, returned);
    v.ValueList("depositReturnedQuantities", r.depositReturnedQuantities, returnedCount, returned);
    v.Value("total", r.total);
    v.Value("dsp", r.dsp);
    v.Value("discountValue", r.discountValue, SwitchedBy("discountKind", r.discountKind != 0));
    v.Value("paid", r.paid, SwitchedBy("hasPaid", r.hasPaid != 0));
    v.ValueList("paymentAmounts", r.paymentAmounts, paymentCount, payments);
    v.Value("change", r.change, SwitchedBy("hasChange", r.hasChange != 0));
    v.ValueList("depositTakenAmounts", r.depositTakenAmounts, takenCount, taken);
    v.ValueList("depositReturnedAmounts", r.depositReturnedAmounts, returnedCount, returned);
}

template <RecordOf<O_LBTRXEND_PARAMS> R, class V>
void Visit(R& r, V& v) {
    v.Byte("lineCount", r.lineCount);
    v.Byte("fixed1", r.fixed1);
    v.Byte("fixed2", r.fixed2);
    v.Byte("discountKind", r.discountKind);
    v.Byte("hasPaid", r.hasPaid);
    v.Byte("hasCard", r.hasCard);
    v.Byte("hasCheque", r.hasCheque);
    v.Byte("hasVoucher", r.hasVoucher);
    v.Byte("hasDepositTaken", r.hasDepositTaken);
    v.Byte("hasDepositReturned", r.hasDepositReturned);
    v.Byte("hasChange", r.hasChange);
    v.Text("code", r.code);
    // Only the first lineCount of the line pointers are set for this call.
    v.TextList("lines", r.lines, CountedBy("lineCount", r.lineCount, kOlderEndLineCount), SwitchedBy("lineCount", r.lineCount != 0));
    const Part card = SwitchedBy("hasCard", r.hasCard != 0);
    const Part cheque = SwitchedBy("hasCheque", r.hasCheque != 0);
    const Part voucher = SwitchedBy("hasVoucher", r.hasVoucher != 0);
    v.Text("cardName", r.cardName, card);
    v.Text("chequeName", r.chequeName, cheque);
    v.Text("voucherName", r.voucherName, voucher);
    v.Value("total", r.total);
    v.Value("discountValue", r.discountValue, SwitchedBy("discountKind", r.discountKind != 0));
    v.Value("paid", r.paid, SwitchedBy("hasPaid", r.hasPaid != 0));
    v.Value("cardAmount", r.cardAmount, card);
    v.Value("chequeAmount", r.chequeAmount, cheque);
    v.Value("voucherAmount", r.voucherAmount, voucher);
    v.Value("depositTakenAmount", r.depositTakenAmount, SwitchedBy("hasDepositTaken", r.hasDepositTaken != 0));
    v.Value("depositReturnedAmount", r.depositReturnedAmount,
            SwitchedBy("hasDepositReturned", r.hasDepositReturned != 0));
    v.Value("change", r.change, SwitchedBy("hasChange", r.hasChange != 0));
}

template <RecordOf<LBCSHREP2_PARAMS> R, class V>
void Visit(R& r, V& v) {
    v.Byte("depositTakenCount", r.depositTakenCount);
    v.Byte("depositReturnedCount", r.depositReturnedCount);
    v.Byte("paymentCount", r.paymentCount);
    v.Byte("fixed1", r.fixed1);
    const Count paymentCount = CountedBy("paymentCount", r.paymentCount);
    const Count takenCount = CountedBy("depositTakenCount", r.depositTakenCount);
    const Count returnedCount = CountedBy("depositReturnedCount", r.depositReturnedCount);
    v.ByteList("paymentKinds", r.paymentKinds, paymentCount);
    v.Text("shift", r.shift);
    v.Text("registerNo", r.registerNo);
    v.Text("cashier", r.cashier);
    v.Text("timeFrom", r.timeFrom);
    v.Text("timeTo", r.timeTo);
    v.TextList("paymentNames", r.paymentNames, paymentCount);
    v.TextList("depositTakenNames", r.depositTakenNames, takenCount);
    v.TextList("depositReturnedNames", r.depositReturnedNames, returnedCount);
    v.Value("amount1", r.amount1);
    v.Value("amount2", r.amount2);
    v.Value("amount3", r.amount3);
    v.Value("amount4", r.amount4);
    v.Value("amount5", r.amount5);
    v.ValueList("paymentAmounts", r.paymentAmounts, paymentCount);
    v.Value("depositTakenSum", r.depositTakenSum);
    v.ValueList("depositTakenAmounts", r.depositTakenAmounts, takenCount);
    v.Value("depositReturnedSum", r.depositReturnedSum);
    v.ValueList("depositReturnedAmounts", r.depositReturnedAmounts, returnedCount);
    v.Value("amount6", r.amount6);
    v.Number("number1", r.number1);
    v.Number("number2", r.number2);
    v.Number("number3", r.number3);
}

template <RecordOf<LBDAYREP_PARAMS> R, class V>
void Visit(R& r, V& v) {
    v.Byte("dateFlag", r.dateFlag);
    v.Byte("year", r.year);
    v.Byte("month", r.month);
    v.Byte("day", r.day);
    v.Text("registerNo", r.registerNo);
    v.Text("cashier", r.cashier);
}

template <RecordOf<LBFSKREP_D_PARAMS> R, class V>
void Visit(R& r, V& v) {
    v.Byte("fromYear", r.fromYear);
    v.Byte("fromMonth", r.fromMonth);
    v.Byte("fromDay", r.fromDay);
    v.Byte("toYear", r.toYear);
    v.Byte("toMonth", r.toMonth);
    v.Byte("toDay", r.toDay);
    v.Byte("fixed1", r.fixed1);
    v.Text("registerNo", r.registerNo);
    v.Text("cashier", r.cashier);
}

template <RecordOf<LBFSKREP_R_PARAMS> R, class V>
void Visit(R& r, V& v) {
    v.Byte("fixed1", r.fixed1);
    v.Number("fromRecord", r.fromRecord);
    v.Number("toRecord", r.toRecord);
    v.Text("registerNo", r.registerNo);
    v.Text("cashier", r.cashier);
}

template <RecordOf<LBCSHREP_PARAMS> R, class V>
void Visit(R& r, V& v) {
    v.Byte("fixed1", r.fixed1);
    v.Text("shift", r.shift);
    v.Text("cashier", r.cashier);
    v.Text("registerNo", r.registerNo);
}

template <RecordOf<LBFSTRQ24_PARAMS> R, class V>
void Visit(R& r, V& v) {
    v.Number("fiscalizationYear", r.fiscalizationYear);
    v.Byte("fiscalizationMonth", r.fiscalizationMonth);
    v.Byte("fiscalizationDay", r.fiscalizationDay);
    v.Number("dailyRecords", r.dailyRecords);
    v.Number("freeRecords", r.freeRecords);
    v.Number("blockedGoods", r.blockedGoods);
    v.RateTexts("receiptText", r.receiptText);
}

template <RecordOf<LBFSTRQ25_PARAMS> R, class V>
void Visit(R& r, V& v) {
    v.Byte("reserved", r.reserved);
    v.Byte("year", r.year);
    v.Byte("month", r.month);
    v.Byte("day", r.day);
    v.Byte("hour", r.hour);
    v.Byte("minute", r.minute);
    v.Byte("second", r.second);
}

// Only the fields that a record of `kind` fills; the others are left out, not marked off.
template <RecordOf<LBFSTRQ27_PARAMS> R, class V>
void Visit(R& r, std::uint8_t kind, V& v) {
    v.Number("year", r.year);
    v.Byte("month", r.month);
    v.Byte("day", r.day);
    v.Byte("hour", r.hour);
    v.Byte("minute", r.minute);
    v.Byte("second", r.second);
    if (kind == kDailyReportRecord) {
        v.Number("receipts", r.receipts);
        v.Number("cancellations", r.cancellations);
        v.Number("databaseChanges", r.databaseChanges);
        v.Text("cancellationTotal", r.cancellationTotal);
        v.RateTexts("totalizerText", r.totalizerText);
    } else if (kind == kRateChangeRecord) {
        v.RateTexts("rateText", r.rateText);
    } else if (kind == kRamClearRecord) {
        v.Number("reason", r.reason);
        v.Number("clearNumber", r.clearNumber);
    }
}

}  // namespace device
