#include "ClockReadings.h"

namespace {
struct Reading {
    std::string_view function;
    std::string_view path;   // the field, or the record whose fields all are
};
constexpr Reading kReadings[] = {
    {"LBSENDCK", "clock"},   // the date, and the time in the bytes the program does not read
    {"LBFSTRQ27", "record.year"}, {"LBFSTRQ27", "record.month"}, {"LBFSTRQ27", "record.day"},
    {"LBFSTRQ27", "record.hour"}, {"LBFSTRQ27", "record.minute"}, {"LBFSTRQ27", "record.second"},
    {"LBFSTRQ", "status.lastRecordYear"}, {"LBFSTRQ", "status.lastRecordMonth"}, {"LBFSTRQ", "status.lastRecordDay"},
    {"O_LBFSTRQ", "status.lastRecordYear"}, {"O_LBFSTRQ", "status.lastRecordMonth"}, {"O_LBFSTRQ", "status.lastRecordDay"},
};
}  // namespace

bool IsClockReading(std::string_view function, std::string_view path) {
    for (const Reading& reading : kReadings) {
        if (reading.function != function || path.substr(0, reading.path.size()) != reading.path) continue;
        if (path.size() == reading.path.size() || path[reading.path.size()] == '.' || path[reading.path.size()] == '[')
            return true;
    }
    return false;
}
