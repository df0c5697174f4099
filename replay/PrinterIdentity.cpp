#include "PrinterIdentity.h"

namespace {

struct Identity {
    std::string_view function;
    std::string_view path;   // the field, a record whose fields all are, or a prefix ending in a letter's name
};

constexpr Identity kIdentities[] = {
    {"GetStatus_CashRegister", "status.word3"},   // the receipts
    {"LBFSTRQ", "status.ramClears"}, {"LBFSTRQ", "status.lastRecord"}, {"LBFSTRQ", "status.receipts"},
    {"LBFSTRQ", "status.totalizerText"}, {"LBFSTRQ", "status.cash"}, {"LBFSTRQ", "status.uniqueNumber"},
    {"O_LBFSTRQ", "status.ramClears"}, {"O_LBFSTRQ", "status.lastRecord"}, {"O_LBFSTRQ", "status.receipts"},
    {"O_LBFSTRQ", "status.totalizerText"}, {"O_LBFSTRQ", "status.cash"}, {"O_LBFSTRQ", "status.uniqueNumber"},
    {"LBFSTRQ24", "summary.fiscalization"}, {"LBFSTRQ24", "summary.dailyRecords"}, {"LBFSTRQ24", "summary.freeRecords"},
    {"LBFSTRQ26", "result"},   // a position the other memory may not have
    {"LBFSTRQ25", "result"},
    {"LBFSTRQ27", "result"}, {"LBFSTRQ27", "record"}, {"LBFSTRQ27", "recordType"},
    {"LBSENDCK", "clock"},
};

}  // namespace

bool IsPrinterIdentity(std::string_view function, std::string_view path) {
    for (const Identity& identity : kIdentities) {
        if (identity.function == function && path.substr(0, identity.path.size()) == identity.path) return true;
    }
    return false;
}
