// A fiscal memory read that fails part way, from a program that reuses its buffers, traced and
// replayed: the failed read compares as it happened, since the replay starts the buffers from
// what the tracer saw in them before the call. A trace of the older form, without that, still
// reports the difference it always did.
#include <windows.h>

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "ReplayRun.h"

namespace {

// Runs the program beside the test binary that reads the fiscal memory `reads` times through
// the tracer in faulty/; returns the trace it left.
std::string TraceFiscalReads(int reads) {
    const std::wstring faulty = TestFolder() + L"\\faulty";
    ::DeleteFileW((faulty + L"\\CallTrace.jsonl").c_str());
    std::wstring command = L"\"" + TestFolder() + L"\\tracer_caller.exe\" \"" + faulty + L"\" fiscal " + std::to_wstring(reads);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!::CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr, faulty.c_str(), &startup, &process))
        return {};
    ::WaitForSingleObject(process.hProcess, 60000);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return ReadFile(faulty + L"\\CallTrace.jsonl");
}

TEST(FailedCall, AFiscalMemoryReadThatFailsPartWayReplaysAsItHappened) {
    const std::string trace = TraceFiscalReads(2);
    std::vector<std::string> reads;
    for (const std::string& line : Lines(trace))
        if (line.find("\"function\":\"LBFSTRQ27\"") != std::string::npos) reads.push_back(line);
    ASSERT_EQ(reads.size(), 2u) << trace;
    // The second read found the first record in the buffers, failed, and left it there.
    EXPECT_NE(reads[1].find(R"("arguments":{"record":{"year":2026,"month":12,"day":15,)"), std::string::npos) << reads[1];
    EXPECT_NE(reads[1].find(R"("recordType":10},"writtenBack":{"recordType":10,"record":{"year":2026,)"), std::string::npos) << reads[1];
    EXPECT_NE(reads[1].find(R"("result":-3)"), std::string::npos) << reads[1];

    const std::wstring folder = NewFolder(L"replay-failed");
    WriteFile(folder + L"\\CallTrace.jsonl", trace);
    const ReplayRun run = RunReplay(L"CallTrace.jsonl", folder);
    EXPECT_EQ(run.exitCode, 0u) << run.output;
    EXPECT_NE(run.output.find("Replayed 2 calls: 2 matched, 0 diverged; 0 skipped."), std::string::npos) << run.output;

    // The older form logged only where the buffers were: the replay hands fresh ones, as before.
    static const std::regex kBefore(R"("arguments":\{"record":\{[^}]*\},"recordType":\d+\})");
    WriteFile(folder + L"\\Older.jsonl",
              std::regex_replace(trace, kBefore, R"("arguments":{"record":{"note":"to be filled","address":"0x1"},"recordType":{"note":"to be filled","address":"0x2"}})"));
    // Strict: a fiscal memory record names its printer, and this library is not the site's.
    const ReplayRun older = RunReplay(L"--strict Older.jsonl", folder);
    EXPECT_EQ(older.exitCode, 1u) << older.output;
    EXPECT_NE(older.output.find("LBFSTRQ27  recordType: recorded 10, now 0"), std::string::npos) << older.output;
}

}  // namespace
