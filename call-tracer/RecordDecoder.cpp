#include "RecordDecoder.h"

#include <windows.h>

#include <cstring>

#include "device/Cp1250.h"

namespace {

std::uintptr_t Address(const void* pointer) { return reinterpret_cast<std::uintptr_t>(pointer); }

std::string Utf8(std::string_view cp1250) {
    // Most texts are plain ASCII, the same bytes in both code pages: no conversion needed.
    bool ascii = true;
    for (const char c : cp1250) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if (ascii) return std::string(cp1250);
    const std::wstring wide = FromCp1250(cp1250);
    if (wide.empty()) return {};
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0,
                                           nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), size, nullptr,
                          nullptr);
    return utf8;
}

std::string Hex(std::uint32_t word) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(word));
    return text;
}

// The rate letters that name the seven text slots of the status and fiscal records.
constexpr char kRateLetters[] = "ABCDEFG";

}  // namespace

template <class R>
bool CRecordDecoder::Copy(const R* record, R& copy, TraceNode& node) {
    if (record == nullptr) {
        node.kind = TraceNode::Kind::kAbsent;
        node.value = "null";
        return false;
    }
    node.address = Address(record);
    if (!m_probe.Readable(record, sizeof(R))) {
        node.kind = TraceNode::Kind::kAbsent;
        node.value = "unreadable";
        return false;
    }
    // A copy: the packed fields are read once, and the caller's record is never referenced unaligned.
    std::memcpy(&copy, record, sizeof(R));
    node.kind = TraceNode::Kind::kRecord;
    return true;
}

TraceNode CRecordDecoder::Number(std::string name, std::int64_t number) const {
    return TraceNode::Number(std::move(name), number);
}

TraceNode CRecordDecoder::Text(std::string name, const char* text) {
    const CMemoryProbe::Text read = m_probe.ReadText(text);
    using Status = CMemoryProbe::Text::Status;
    switch (read.status) {
    case Status::kNull: return TraceNode::Absent(std::move(name), "null");
    case Status::kUnreadable: return TraceNode::Absent(std::move(name), "unreadable", Address(text));
    default: break;
    }
    TraceNode node = TraceNode::Text(std::move(name), Utf8(read.bytes), Address(text));
    if (read.status == Status::kUnterminated) node.note = "no terminator before the end of readable memory";
    if (read.status == Status::kTruncated) node.note = "cut after " + std::to_string(CMemoryProbe::kTextLimit) + " bytes";
    return node;
}

TraceNode CRecordDecoder::Pointer(std::string name, const void* pointer) const {
    if (pointer == nullptr) return TraceNode::Absent(std::move(name), "null");
    return TraceNode::Absent(std::move(name), "to be filled", Address(pointer));
}

TraceNode CRecordDecoder::Byte(std::string name, const std::uint8_t* byte) {
    if (byte == nullptr) return TraceNode::Absent(std::move(name), "null");
    if (!m_probe.Readable(byte, 1)) return TraceNode::Absent(std::move(name), "unreadable", Address(byte));
    TraceNode node = TraceNode::Number(std::move(name), *byte);
    node.address = Address(byte);
    return node;
}

TraceNode CRecordDecoder::Value(std::string name, const LB_VALUE& value) {
    return TraceNode::Value(std::move(name), Number("reserved", value.reserved), Text("text", value.text));
}

TraceNode CRecordDecoder::TextList(std::string name, const char* const* list, std::size_t count) {
    TraceNode node = TraceNode::List(std::move(name), Address(list));
    if (list == nullptr) return TraceNode::Absent(std::move(node.name), "null");
    if (!m_probe.Readable(list, count * sizeof(*list))) return TraceNode::Absent(std::move(node.name), "unreadable", Address(list));
    for (std::size_t i = 0; i < count; ++i) {
        const char* text = nullptr;
        std::memcpy(&text, list + i, sizeof text);
        node.children.push_back(Text(std::to_string(i), text));
    }
    return node;
}

TraceNode CRecordDecoder::ValueList(std::string name, const LB_VALUE* list, std::size_t count) {
    TraceNode node = TraceNode::List(std::move(name), Address(list));
    if (list == nullptr) return TraceNode::Absent(std::move(node.name), "null");
    if (!m_probe.Readable(list, count * sizeof(*list))) return TraceNode::Absent(std::move(node.name), "unreadable", Address(list));
    for (std::size_t i = 0; i < count; ++i) {
        LB_VALUE value{};
        std::memcpy(&value, list + i, sizeof value);
        node.children.push_back(Value(std::to_string(i), value));
    }
    return node;
}

TraceNode CRecordDecoder::ByteList(std::string name, const std::uint8_t* list, std::size_t count) {
    TraceNode node = TraceNode::List(std::move(name), Address(list));
    if (list == nullptr) return TraceNode::Absent(std::move(node.name), "null");
    if (!m_probe.Readable(list, count)) return TraceNode::Absent(std::move(node.name), "unreadable", Address(list));
    for (std::size_t i = 0; i < count; ++i) node.children.push_back(Number(std::to_string(i), list[i]));
    return node;
}

TraceNode CRecordDecoder::Unused(std::string name, const void* pointer) const {
    return TraceNode::Absent(std::move(name), "not used (its part is off)", Address(pointer));
}

void CRecordDecoder::Texts(std::vector<TraceNode>& out, const char* prefix, const char* const (&texts)[7]) {
    for (std::size_t i = 0; i < 7; ++i) out.push_back(Text(prefix + std::string(1, kRateLetters[i]), texts[i]));
}

TraceNode CRecordDecoder::Record(std::string name, const LBSENDCK_PARAMS* record) {
    TraceNode node = TraceNode::Record(std::move(name), 0);
    LBSENDCK_PARAMS r{};
    if (!Copy(record, r, node)) return node;
    auto& f = node.children;
    f.push_back(Number("year", r.year));
    f.push_back(Number("month", r.month));
    f.push_back(Number("day", r.day));
    f.push_back(ByteList("unread", r.unread, 3));
    f.back().address = 0;
    return node;
}

TraceNode CRecordDecoder::Record(std::string name, const GetStatus_CashRegister_PARAMS* record) {
    TraceNode node = TraceNode::Record(std::move(name), 0);
    GetStatus_CashRegister_PARAMS r{};
    if (!Copy(record, r, node)) return node;
    auto& f = node.children;
    f.push_back(TraceNode::Text("word0", Hex(r.word0)));
    f.push_back(TraceNode::Text("word1", Hex(r.word1)));
    f.push_back(TraceNode::Text("statusWord", Hex(r.statusWord)));
    f.push_back(TraceNode::Text("word3", Hex(r.word3)));
    return node;
}

// The long status and the status of the older command set differ only in the TRF flag.
template <class Status>
void CRecordDecoder::StatusFields(const Status& r, std::vector<TraceNode>& f) {
    f.push_back(Number("prevSeqError", r.prevSeqError));
    f.push_back(Number("mode", r.mode));
    f.push_back(Number("transactionActive", r.transactionActive));
    if constexpr (requires { r.trf; }) f.push_back(Number("trf", r.trf));
    f.push_back(Number("unread", r.unread));
    f.push_back(Number("ramClears", r.ramClears));
    f.push_back(Number("lastRecordYear", r.lastRecordYear));
    f.push_back(Number("lastRecordMonth", r.lastRecordMonth));
    f.push_back(Number("lastRecordDay", r.lastRecordDay));
    Texts(f, "rateText", r.rateText);
    f.push_back(Number("receipts", r.receipts));
    Texts(f, "totalizerText", r.totalizerText);
    f.push_back(Text("cash", r.cash));
    f.push_back(Text("uniqueNumber", r.uniqueNumber));
}

TraceNode CRecordDecoder::Record(std::string name, const LBFSTRQ_PARAMS* record) {
    TraceNode node = TraceNode::Record(std::move(name), 0);
    LBFSTRQ_PARAMS r{};
    if (Copy(record, r, node)) StatusFields(r, node.children);
    return node;
}

TraceNode CRecordDecoder::Record(std::string name, const O_LBFSTRQ_PARAMS* record) {
    TraceNode node = TraceNode::Record(std::move(name), 0);
    O_LBFSTRQ_PARAMS r{};
    if (Copy(record, r, node)) StatusFields(r, node.children);
    return node;
}

TraceNode CRecordDecoder::Record(std::string name, const LBSETPTU_PARAMS* record) {
    TraceNode node = TraceNode::Record(std::move(name), 0);
    LBSETPTU_PARAMS r{};
    if (!Copy(record, r, node)) return node;
    auto& f = node.children;
    f.push_back(Number("count", r.count));
    f.push_back(Number("dateFlag", r.dateFlag));
    f.push_back(Number("year", r.year));
    f.push_back(Number("month", r.month));
    f.push_back(Number("day", r.day));
    // The library reads the rates in use; the slots beyond the count carry nothing.
    f.push_back(ValueList("rates", r.rates, r.count < 7 ? r.count : 7));
    f.push_back(Text("registerNo", r.registerNo));
    f.push_back(Text("cashier", r.cashier));
    return node;
}

TraceNode CRecordDecoder::Record(std::string name, const LBTRSLN_PARAMS* record) {
    TraceNode node = TraceNode::Record(std::move(name), 0);
    LBTRSLN_PARAMS r{};
    if (!Copy(record, r, node)) return node;
    auto& f = node.children;
    f.push_back(Number("lineNo", r.lineNo));
    f.push_back(Number("discountKind", r.discountKind));
    f.push_back(Text("name", r.name));
    f.push_back(Value("quantity", r.quantity));
    f.push_back(TraceNode::Text("ptu", Utf8(std::string_view(&r.ptu, r.ptu == 0 ? 0 : 1))));
    f.push_back(Value("price", r.price));
    f.push_back(Value("gross", r.gross));
    f.push_back(Value("discountValue", r.discountValue));
    return node;
}

TraceNode CRecordDecoder::Record(std::string name, const LBDEP_PARAMS* record) {
    TraceNode node = TraceNode::Record(std::move(name), 0);
    LBDEP_PARAMS r{};
    if (!Copy(record, r, node)) return node;
    auto& f = node.children;
    f.push_back(Value("amount", r.amount));
    f.push_back(Text("number", r.number));
    f.push_back(Value("quantity", r.quantity));
    return node;
}

TraceNode CRecordDecoder::Record(std::string name, const LBTRXEND1_PARAMS* record) {
    TraceNode node = TraceNode::Record(std::move(name), 0);
    LBTRXEND1_PARAMS r{};
    if (!Copy(record, r, node)) return node;
    auto& f = node.children;
    f.push_back(Number("lineCount", r.lineCount));
    f.push_back(Number("fixed1", r.fixed1));
    f.push_back(Number("fixed2", r.fixed2));
    f.push_back(Number("fixed3", r.fixed3));
    f.push_back(Number("discountKind", r.discountKind));
    f.push_back(Number("depositTakenCount", r.depositTakenCount));
    f.push_back(Number("depositReturnedCount", r.depositReturnedCount));
    f.push_back(Number("hasSystemNumber", r.hasSystemNumber));
    f.push_back(Number("paymentCount", r.paymentCount));
    f.push_back(Number("hasChange", r.hasChange));
    f.push_back(Number("hasPaid", r.hasPaid));
    const bool payments = r.paymentCount != 0, taken = r.depositTakenCount != 0, returned = r.depositReturnedCount != 0;
    f.push_back(payments ? ByteList("paymentKinds", r.paymentKinds, r.paymentCount) : Unused("paymentKinds", r.paymentKinds));
    f.push_back(Text("registerNo", r.registerNo));
    f.push_back(Text("cashier", r.cashier));
    f.push_back(r.hasSystemNumber ? Text("systemNumber", r.systemNumber) : Unused("systemNumber", r.systemNumber));
    // All three line pointers are valid whenever lines are sent; only the first lineCount count.
    f.push_back(r.lineCount ? TextList("lines", r.lines, 3) : Unused("lines", r.lines));
    f.push_back(payments ? TextList("paymentNames", r.paymentNames, r.paymentCount) : Unused("paymentNames", r.paymentNames));
    f.push_back(taken ? TextList("depositTakenNumbers", r.depositTakenNumbers, r.depositTakenCount)
                      : Unused("depositTakenNumbers", r.depositTakenNumbers));
    f.push_back(taken ? ValueList("depositTakenQuantities", r.depositTakenQuantities, r.depositTakenCount)
                      : Unused("depositTakenQuantities", r.depositTakenQuantities));
    f.push_back(returned ? TextList("depositReturnedNumbers", r.depositReturnedNumbers, r.depositReturnedCount)
                         : Unused("depositReturnedNumbers", r.depositReturnedNumbers));
    f.push_back(returned ? ValueList("depositReturnedQuantities", r.depositReturnedQuantities, r.depositReturnedCount)
                         : Unused("depositReturnedQuantities", r.depositReturnedQuantities));
    f.push_back(Value("total", r.total));
    f.push_back(Value("dsp", r.dsp));
    f.push_back(r.discountKind ? Value("discountValue", r.discountValue) : Unused("discountValue", r.discountValue.text));
    f.push_back(r.hasPaid ? Value("paid", r.paid) : Unused("paid", r.paid.text));
    f.push_back(payments ? ValueList("paymentAmounts", r.paymentAmounts, r.paymentCount)
                         : Unused("paymentAmounts", r.paymentAmounts));
    f.push_back(r.hasChange ? Value("change", r.change) : Unused("change", r.change.text));
    f.push_back(taken ? ValueList("depositTakenAmounts", r.depositTakenAmounts, r.depositTakenCount)
                      : Unused("depositTakenAmounts", r.depositTakenAmounts));
    f.push_back(returned ? ValueList("depositReturnedAmounts", r.depositReturnedAmounts, r.depositReturnedCount)
                         : Unused("depositReturnedAmounts", r.depositReturnedAmounts));
    return node;
}

TraceNode CRecordDecoder::Record(std::string name, const O_LBTRXEND_PARAMS* record) {
    TraceNode node = TraceNode::Record(std::move(name), 0);
    O_LBTRXEND_PARAMS r{};
    if (!Copy(record, r, node)) return node;
    auto& f = node.children;
    f.push_back(Number("lineCount", r.lineCount));
    f.push_back(Number("fixed1", r.fixed1));
    f.push_back(Number("fixed2", r.fixed2));
    f.push_back(Number("discountKind", r.discountKind));
    f.push_back(Number("hasPaid", r.hasPaid));
    f.push_back(Number("hasCard", r.hasCard));
    f.push_back(Number("hasCheque", r.hasCheque));
    f.push_back(Number("hasVoucher", r.hasVoucher));
    f.push_back(Number("hasDepositTaken", r.hasDepositTaken));
    f.push_back(Number("hasDepositReturned", r.hasDepositReturned));
    f.push_back(Number("hasChange", r.hasChange));
    f.push_back(Text("code", r.code));
    // Only the first lineCount of the five line pointers are set for this call.
    const std::size_t lines = r.lineCount < 5 ? r.lineCount : 5;
    f.push_back(lines ? TextList("lines", r.lines, lines) : Unused("lines", r.lines));
    f.push_back(r.hasCard ? Text("cardName", r.cardName) : Unused("cardName", r.cardName));
    f.push_back(r.hasCheque ? Text("chequeName", r.chequeName) : Unused("chequeName", r.chequeName));
    f.push_back(r.hasVoucher ? Text("voucherName", r.voucherName) : Unused("voucherName", r.voucherName));
    f.push_back(Value("total", r.total));
    f.push_back(r.discountKind ? Value("discountValue", r.discountValue) : Unused("discountValue", r.discountValue.text));
    f.push_back(r.hasPaid ? Value("paid", r.paid) : Unused("paid", r.paid.text));
    f.push_back(r.hasCard ? Value("cardAmount", r.cardAmount) : Unused("cardAmount", r.cardAmount.text));
    f.push_back(r.hasCheque ? Value("chequeAmount", r.chequeAmount) : Unused("chequeAmount", r.chequeAmount.text));
    f.push_back(r.hasVoucher ? Value("voucherAmount", r.voucherAmount) : Unused("voucherAmount", r.voucherAmount.text));
    f.push_back(r.hasDepositTaken ? Value("depositTakenAmount", r.depositTakenAmount)
                                  : Unused("depositTakenAmount", r.depositTakenAmount.text));
    f.push_back(r.hasDepositReturned ? Value("depositReturnedAmount", r.depositReturnedAmount)
                                     : Unused("depositReturnedAmount", r.depositReturnedAmount.text));
    f.push_back(r.hasChange ? Value("change", r.change) : Unused("change", r.change.text));
    return node;
}

TraceNode CRecordDecoder::Record(std::string name, const LBCSHREP2_PARAMS* record) {
    TraceNode node = TraceNode::Record(std::move(name), 0);
    LBCSHREP2_PARAMS r{};
    if (!Copy(record, r, node)) return node;
    auto& f = node.children;
    f.push_back(Number("depositTakenCount", r.depositTakenCount));
    f.push_back(Number("depositReturnedCount", r.depositReturnedCount));
    f.push_back(Number("paymentCount", r.paymentCount));
    f.push_back(Number("fixed1", r.fixed1));
    f.push_back(ByteList("paymentKinds", r.paymentKinds, r.paymentCount));
    f.push_back(Text("shift", r.shift));
    f.push_back(Text("registerNo", r.registerNo));
    f.push_back(Text("cashier", r.cashier));
    f.push_back(Text("timeFrom", r.timeFrom));
    f.push_back(Text("timeTo", r.timeTo));
    f.push_back(TextList("paymentNames", r.paymentNames, r.paymentCount));
    f.push_back(TextList("depositTakenNames", r.depositTakenNames, r.depositTakenCount));
    f.push_back(TextList("depositReturnedNames", r.depositReturnedNames, r.depositReturnedCount));
    f.push_back(Value("amount1", r.amount1));
    f.push_back(Value("amount2", r.amount2));
    f.push_back(Value("amount3", r.amount3));
    f.push_back(Value("amount4", r.amount4));
    f.push_back(Value("amount5", r.amount5));
    f.push_back(ValueList("paymentAmounts", r.paymentAmounts, r.paymentCount));
    f.push_back(Value("depositTakenSum", r.depositTakenSum));
    f.push_back(ValueList("depositTakenAmounts", r.depositTakenAmounts, r.depositTakenCount));
    f.push_back(Value("depositReturnedSum", r.depositReturnedSum));
    f.push_back(ValueList("depositReturnedAmounts", r.depositReturnedAmounts, r.depositReturnedCount));
    f.push_back(Value("amount6", r.amount6));
    f.push_back(Number("number1", r.number1));
    f.push_back(Number("number2", r.number2));
    f.push_back(Number("number3", r.number3));
    return node;
}

TraceNode CRecordDecoder::Record(std::string name, const LBDAYREP_PARAMS* record) {
    TraceNode node = TraceNode::Record(std::move(name), 0);
    LBDAYREP_PARAMS r{};
    if (!Copy(record, r, node)) return node;
    auto& f = node.children;
    f.push_back(Number("dateFlag", r.dateFlag));
    f.push_back(Number("year", r.year));
    f.push_back(Number("month", r.month));
    f.push_back(Number("day", r.day));
    f.push_back(Text("registerNo", r.registerNo));
    f.push_back(Text("cashier", r.cashier));
    return node;
}

TraceNode CRecordDecoder::Record(std::string name, const LBFSKREP_D_PARAMS* record) {
    TraceNode node = TraceNode::Record(std::move(name), 0);
    LBFSKREP_D_PARAMS r{};
    if (!Copy(record, r, node)) return node;
    auto& f = node.children;
    f.push_back(Number("fromYear", r.fromYear));
    f.push_back(Number("fromMonth", r.fromMonth));
    f.push_back(Number("fromDay", r.fromDay));
    f.push_back(Number("toYear", r.toYear));
    f.push_back(Number("toMonth", r.toMonth));
    f.push_back(Number("toDay", r.toDay));
    f.push_back(Number("fixed1", r.fixed1));
    f.push_back(Text("registerNo", r.registerNo));
    f.push_back(Text("cashier", r.cashier));
    return node;
}

TraceNode CRecordDecoder::Record(std::string name, const LBFSKREP_R_PARAMS* record) {
    TraceNode node = TraceNode::Record(std::move(name), 0);
    LBFSKREP_R_PARAMS r{};
    if (!Copy(record, r, node)) return node;
    auto& f = node.children;
    f.push_back(Number("fixed1", r.fixed1));
    f.push_back(Number("fromRecord", r.fromRecord));
    f.push_back(Number("toRecord", r.toRecord));
    f.push_back(Text("registerNo", r.registerNo));
    f.push_back(Text("cashier", r.cashier));
    return node;
}

TraceNode CRecordDecoder::Record(std::string name, const LBCSHREP_PARAMS* record) {
    TraceNode node = TraceNode::Record(std::move(name), 0);
    LBCSHREP_PARAMS r{};
    if (!Copy(record, r, node)) return node;
    auto& f = node.children;
    f.push_back(Number("fixed1", r.fixed1));
    f.push_back(Text("shift", r.shift));
    f.push_back(Text("cashier", r.cashier));
    f.push_back(Text("registerNo", r.registerNo));
    return node;
}

TraceNode CRecordDecoder::Record(std::string name, const LBFSTRQ24_PARAMS* record) {
    TraceNode node = TraceNode::Record(std::move(name), 0);
    LBFSTRQ24_PARAMS r{};
    if (!Copy(record, r, node)) return node;
    auto& f = node.children;
    f.push_back(Number("fiscalizationYear", r.fiscalizationYear));
    f.push_back(Number("fiscalizationMonth", r.fiscalizationMonth));
    f.push_back(Number("fiscalizationDay", r.fiscalizationDay));
    f.push_back(Number("dailyRecords", r.dailyRecords));
    f.push_back(Number("freeRecords", r.freeRecords));
    f.push_back(Number("blockedGoods", r.blockedGoods));
    Texts(f, "receiptText", r.receiptText);
    return node;
}

TraceNode CRecordDecoder::Record(std::string name, const LBFSTRQ25_PARAMS* record) {
    TraceNode node = TraceNode::Record(std::move(name), 0);
    LBFSTRQ25_PARAMS r{};
    if (!Copy(record, r, node)) return node;
    auto& f = node.children;
    f.push_back(Number("reserved", r.reserved));
    f.push_back(Number("year", r.year));
    f.push_back(Number("month", r.month));
    f.push_back(Number("day", r.day));
    f.push_back(Number("hour", r.hour));
    f.push_back(Number("minute", r.minute));
    f.push_back(Number("second", r.second));
    return node;
}

TraceNode CRecordDecoder::Record(std::string name, const LBFSTRQ27_PARAMS* record, std::uint8_t kind) {
    TraceNode node = TraceNode::Record(std::move(name), 0);
    LBFSTRQ27_PARAMS r{};
    if (!Copy(record, r, node)) return node;
    auto& f = node.children;
    f.push_back(Number("year", r.year));
    f.push_back(Number("month", r.month));
    f.push_back(Number("day", r.day));
    f.push_back(Number("hour", r.hour));
    f.push_back(Number("minute", r.minute));
    f.push_back(Number("second", r.second));
    constexpr std::uint8_t kDailyReport = 10, kRateChange = 11, kRamClear = 12;
    if (kind == kDailyReport) {
        f.push_back(Number("receipts", r.receipts));
        f.push_back(Number("cancellations", r.cancellations));
        f.push_back(Number("databaseChanges", r.databaseChanges));
        f.push_back(Text("cancellationTotal", r.cancellationTotal));
        Texts(f, "totalizerText", r.totalizerText);
    } else if (kind == kRateChange) {
        Texts(f, "rateText", r.rateText);
    } else if (kind == kRamClear) {
        f.push_back(Number("reason", r.reason));
        f.push_back(Number("clearNumber", r.clearNumber));
    }
    return node;
}
