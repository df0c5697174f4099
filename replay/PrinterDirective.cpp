/*
 * Turns the printer line of a script into calls on the control interface, in two steps joined by
 * the TraceCall. Read checks each member against kSwitches, and either marks the call bad with its
 * errors or keeps the members as its directive. Apply walks that directive in order and makes one
 * control call per member. It does not check the values again, so it must be given a call that
 * Read accepted.
 */
#include "PrinterDirective.h"

#include <cstdio>
#include <string_view>

namespace {

// A fault of 0 marks a switch with a control function of its own, which Check and Apply pick out
// by name.
struct Switch {
    std::string_view name;
    int32_t fault;   // 0: not a fault
};

constexpr Switch kSwitches[] = {
    {"paperOut", VP_FAULT_PAPER_OUT}, {"coverOpen", VP_FAULT_COVER_OPEN}, {"noAnswer", VP_FAULT_NO_ANSWER},
    {"lbsermMinus25", VP_FAULT_LBSERM_MINUS25}, {"lineDelayMs", VP_FAULT_LINE_DELAY}, {"clock", 0}, {"clockOffset", 0},
};
// Kept by hand beside kSwitches: a switch added there must be added here too, or the error
// messages leave it out.
constexpr char kKnown[] = "paperOut, coverOpen, noAnswer, lbsermMinus25, lineDelayMs, clock or clockOffset";

const Switch* Find(std::string_view name) {
    for (const Switch& s : kSwitches)
        if (s.name == name) return &s;
    return nullptr;
}

struct Moment {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

bool ReadMoment(const std::string& text, Moment& m) {
    char tail = 0;
    // The %c catches anything after the seconds: "2026-12-31T23:59:50" fills six fields and
    // passes, while a "Z" behind it makes seven and fails. The ranges are not tested, so a month
    // of 13 passes here and goes on to SetClock.
    return std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &m.year, &m.month, &m.day, &m.hour, &m.minute, &m.second, &tail) == 6;
}

// What is wrong with one switch's value, or nothing.
std::string Check(const Switch& s, const JsonNode& value) {
    std::int64_t number = 0;
    Moment moment;
    if (s.name == "clock") return value.Is(JsonNode::Kind::kString) && ReadMoment(std::string(value.text), moment) ? "" : "expected a text like \"2026-12-31T23:59:50\"";
    if (s.name == "clockOffset") return value.Integer(number) ? "" : "expected whole seconds";
    if (s.fault == VP_FAULT_LINE_DELAY) return value.Integer(number) && number >= 0 && number <= 10000 ? "" : "expected milliseconds from 0 to 10000";
    return value.Is(JsonNode::Kind::kBool) ? "" : "expected true or false";
}

}  // namespace

void CPrinterDirective::Read(TraceCall& call, const JsonNode& printer) {
    call.function = "printer";
    std::string errors;
    const std::uint32_t members = printer.Is(JsonNode::Kind::kObject) ? printer.count : 0;
    if (members == 0) errors = "printer: expected {\"paperOut\": true} or another of " + std::string(kKnown);
    const JsonNode* value = printer.First();
    for (std::uint32_t i = 0; i < members; ++i, value = value->Next()) {
        const Switch* s = Find(value->name);
        const std::string wrong = s ? Check(*s, *value) : "unknown; expected " + std::string(kKnown);
        if (!wrong.empty()) errors += (errors.empty() ? "" : "; ") + ("printer." + std::string(value->name) + ": " + wrong);
    }
    if (!errors.empty()) {
        call.kind = TraceCall::Kind::kBad;
        call.error = errors;
        return;
    }
    call.kind = TraceCall::Kind::kDirective;
    call.directive = CJsonDocument::Of(printer);
}

bool CPrinterDirective::Apply(const TraceCall& call, const PrinterControl& control, std::string& error) {
    const JsonNode& directive = call.directive->Root();
    const JsonNode* value = directive.First();
    for (std::uint32_t i = 0; i < directive.count; ++i, value = value->Next()) {
        // Find cannot give null here, since Read refuses a directive with an unknown name.
        const Switch& s = *Find(value->name);
        std::int64_t number = 0;
        Moment m;
        int32_t result = VP_OK;
        if (s.name == "clock") {
            ReadMoment(std::string(value->text), m);
            result = control.SetClock(m.year, m.month, m.day, m.hour, m.minute, m.second);
        } else if (s.name == "clockOffset") {
            value->Integer(number);
            result = control.SetClockOffset(number);
        } else if (s.fault == VP_FAULT_LINE_DELAY) {
            value->Integer(number);
            result = control.SetFault(s.fault, static_cast<int32_t>(number));
        } else {
            result = control.SetFault(s.fault, value->text == "true" ? 1 : 0);
        }
        // The first refusal ends the line; members applied before it stay in force.
        if (result != VP_OK) {
            error = "printer." + std::string(value->name) + ": the printer refused it: " + control.LastError();
            return false;
        }
    }
    return true;
}
