// Processes that use the tracer and end: normally, however soon after their calls, or during a
// call. Whatever the tracer logged, and every call that was out, must be in both logs.
#include <gtest/gtest.h>

#include <string>

#include "TracerFolder.h"

namespace {

// Runs the tracer_caller program (beside the tests) with `arguments`; its exit code.
DWORD RunCaller(const std::wstring& arguments) {
    const std::wstring program = TracerFolder::BinaryFolder() + L"\\tracer_caller.exe";
    std::wstring commandLine = L"\"" + program + L"\" " + arguments;
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    if (!::CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                          &process)) {
        return 0xDEAD;
    }
    // A loaded machine may take long to start a process.
    if (::WaitForSingleObject(process.hProcess, 120000) == WAIT_TIMEOUT) ::TerminateProcess(process.hProcess, 0xBAD);
    DWORD exitCode = 0;
    ::GetExitCodeProcess(process.hProcess, &exitCode);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return exitCode;
}

std::size_t Occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

}  // namespace

// The end of each run slides over the writer thread's period, with and without an unload
// before it: the end must never meet the writer half-way.
TEST(TracerProcessEnd, EveryCallOfAShortRunIsInBothLogsOnce) {
    TracerFolder folder(L"shortruns", false);
    const std::wstring path = L"\"" + folder.Path() + L"\" calls ";
    std::vector<int> calls;
    int runs = 0;
    for (int round = 0; round < 4; ++round) {
        for (const int count : {1, 2, 5}) {
            for (const int unload : {0, 1}) {
                const int first = 7000000 + runs * 10;
                const int delay = (runs * 7) % 45;
                ++runs;
                EXPECT_EQ(RunCaller(path + std::to_wstring(first) + L" " + std::to_wstring(count) + L" " +
                                    std::to_wstring(unload) + L" " + std::to_wstring(delay)),
                          0u)
                    << "run " << runs;
                for (int i = 0; i < count; ++i) calls.push_back(first + i);
            }
        }
    }
    std::string json;
    for (const std::string& line : folder.NewJsonLines()) json += line + "\n";
    const std::string text = folder.NewText();
    EXPECT_EQ(Occurrences(json, "\"tracer\":\"started in process"), static_cast<std::size_t>(runs));
    EXPECT_EQ(Occurrences(text, "  tracer: started in process"), static_cast<std::size_t>(runs));
    EXPECT_EQ(Occurrences(text, "LBFSTRQ26 = 151  ("), calls.size());
    for (const int call : calls) {
        const std::string number = std::to_string(call);
        EXPECT_EQ(Occurrences(json, "\"arguments\":{\"recordNumber\":" + number + "},\"writtenBack\":{},\"result\":151,"), 1u)
            << number;
        EXPECT_EQ(Occurrences(text, " µs)\n    recordNumber = " + number + "\n"), 1u) << number;
    }
}

// The library behind the tracer dies inside a sales line: the line's entry, decoded before the
// call, must be in both logs, marked as not returned, with no result.
TEST(TracerProcessEnd, ACallDuringWhichTheProcessDiesIsLoggedAsNotReturned) {
    struct Case {
        int how;
        const char* what;
        DWORD exitCode;
    };
    for (const Case& c : {Case{1, "an exception nobody handles", 0xE0000017}, Case{2, "the library ends the process", 17},
                          Case{3, "the process ends while the call hangs on another thread", 0}}) {
        SCOPED_TRACE(c.what);
        TracerFolder folder(L"dying", false);
        EXPECT_EQ(RunCaller(L"\"" + folder.Path() + L"\" dies " + std::to_wstring(c.how)), c.exitCode);
        const std::string json = folder.LastJson("LBTRSLN");
        EXPECT_TRUE(json.find("\"forwarded\":true,\"returned\":false,\"arguments\":{\"params\":{\"lineNo\":3,") !=
                    std::string::npos)
            << json;
        EXPECT_TRUE(json.find("\"name\":\"Chleb żytni\",\"quantity\":{\"reserved\":0,\"text\":\"2\"},\"ptu\":\"A\"") !=
                    std::string::npos)
            << json;
        EXPECT_EQ(json.find("\"result\""), std::string::npos) << json;
        const std::string text = folder.NewText();
        EXPECT_EQ(Occurrences(text, "LBTRSLN did not return: the process ended during the call\n"), 1u) << text;
        EXPECT_EQ(Occurrences(text, "        name = \"Chleb żytni\"\n"), 1u) << text;
    }
}
