/*
 * Records the calls that reach the device function table and answers them with scripted results.
 * The doubles are lambdas without captures, since the table holds plain function pointers, so they
 * reach the recorder through the one shared Instance. Each double turns its arguments into text
 * and passes them to Record, which picks the result and stores the call.
 */
#include "support/DeviceFake.h"

#include "device/DeviceFunctionTable.h"

DeviceFake& DeviceFake::Instance() {
    static DeviceFake fake;
    return fake;
}

// Clears calls, scripts and the status word, but leaves the doubles installed in the table.
void DeviceFake::Reset() {
    m_calls.clear();
    m_results.clear();
    statusWord = 0;
}

// Replaces what was left of an earlier script for the name. An empty list acts like no script: the
// result is 0.
void DeviceFake::Script(const std::string& name, std::vector<int> results) {
    m_results[name] = std::deque<int>(results.begin(), results.end());
}

int DeviceFake::Record(std::string name, std::vector<std::string> args) {
    int result = 0;
    if (const auto found = m_results.find(name); found != m_results.end() && !found->second.empty()) {
        result = found->second.front();
        // The last result stays in the queue and so repeats: a script of {5, 0} gives 5, then 0 on
        // each later call.
        if (found->second.size() > 1) found->second.pop_front();
    }
    // Must follow the lookup above, because it moves the name away.
    m_calls.push_back({std::move(name), std::move(args)});
    return result;
}

std::vector<DeviceCall> DeviceFake::CallsOf(std::string_view name) const {
    std::vector<DeviceCall> calls;
    for (const DeviceCall& call : m_calls)
        if (call.name == name) calls.push_back(call);
    return calls;
}

std::vector<std::string> DeviceFake::Names() const {
    std::vector<std::string> names;
    for (const DeviceCall& call : m_calls) names.push_back(call.name);
    return names;
}

std::vector<std::string> DeviceFake::ErrorReports() const {
    std::vector<std::string> reports;
    // Relies on the ErrorMessage double recording exactly two arguments, title and code.
    for (const DeviceCall& call : CallsOf("ErrorMessage")) reports.push_back(call.args[0] + " " + call.args[1]);
    return reports;
}

std::string TextArgument(const char* text) { return text ? std::string(text) : std::string("<null>"); }

void DeviceFake::InstallStartupFunctions(DeviceFunctionTable& table) {
    table.Port_Open = [](const char* port, int baud) {
        return Instance().Record("Port_Open", {TextArgument(port), std::to_string(baud)});
    };
    table.Port_Close = [] { return Instance().Record("Port_Close"); };
    table.Port_LoggingStart = [](const char* file) { return Instance().Record("Port_LoggingStart", {TextArgument(file)}); };
    table.ErrorMessage = [](const char* title, int code) {
        return Instance().Record("ErrorMessage", {TextArgument(title), std::to_string(code)});
    };
    table.GetStatus_CashRegister = [](GetStatus_CashRegister_PARAMS* status) {
        // Filled in whatever result is scripted, so a failing call delivers the status word too.
        status->statusWord = Instance().statusWord;
        return Instance().Record("GetStatus_CashRegister");
    };
    table.LBSERM = [](int mode) { return Instance().Record("LBSERM", {std::to_string(mode)}); };
    table.LBFSTRQ = [](LBFSTRQ_PARAMS*) { return Instance().Record("LBFSTRQ"); };
    table.O_LBFSTRQ = [](std::uint8_t*, O_LBFSTRQ_PARAMS*) { return Instance().Record("O_LBFSTRQ"); };
}
