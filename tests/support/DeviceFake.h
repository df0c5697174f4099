#pragma once
#include <cstdint>
#include <map>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

struct DeviceFunctionTable;

// One library call as a test double saw it; texts are copied at once.
struct DeviceCall {
    std::string name;
    std::vector<std::string> args;
};

// The shared recorder behind the in-process test doubles of DeviceFunctionTable. A double
// records its call with Record() and returns what the test scripted for that name.
class DeviceFake {
public:
    static DeviceFake& Instance();

    void Reset();
    // Each call of `name` returns the next result; the last one repeats. Unscripted: 0.
    void Script(const std::string& name, std::vector<int> results);
    int Record(std::string name, std::vector<std::string> args = {});

    const std::vector<DeviceCall>& Calls() const { return m_calls; }
    std::vector<DeviceCall> CallsOf(std::string_view name) const;
    std::vector<std::string> Names() const;
    // The program's reports through ErrorMessage, each as "title code".
    std::vector<std::string> ErrorReports() const;

    // Doubles for the start-up functions and ErrorMessage.
    void InstallStartupFunctions(DeviceFunctionTable& table);

    std::uint32_t statusWord = 0;

private:
    std::vector<DeviceCall> m_calls;
    std::map<std::string, std::deque<int>, std::less<>> m_results;
};

// A text argument as the library saw it; "<null>" for a null pointer.
std::string TextArgument(const char* text);
