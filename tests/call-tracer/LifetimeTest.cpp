// What the tracer adds to its caller's process lives exactly as long as the tracer: threads
// from the first call to the unload, the real library until the tracer goes. And calls from
// several threads at once are each logged once and whole.
#include <gtest/gtest.h>

#include <windows.h>

#include <tlhelp32.h>

#include <algorithm>
#include <regex>
#include <set>
#include <thread>

#include "TracerFolder.h"
#include "device/DeviceFunctionTable.h"

namespace {

int ThreadsOfThisProcess() {
    const HANDLE snapshot = ::CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return -1;
    THREADENTRY32 thread{};
    thread.dwSize = sizeof(thread);
    int count = 0;
    for (BOOL more = ::Thread32First(snapshot, &thread); more; more = ::Thread32Next(snapshot, &thread))
        count += thread.th32OwnerProcessID == ::GetCurrentProcessId();
    ::CloseHandle(snapshot);
    return count;
}

// The virtual printer keeps its state and printouts in a folder of this test's own.
class PrinterHome {
public:
    PrinterHome() {
        wchar_t temp[MAX_PATH] = L"";
        ::GetTempPathW(MAX_PATH, temp);
        m_home = std::wstring(temp) + L"tracer-lifetime-" + std::to_wstring(::GetCurrentProcessId());
        ::CreateDirectoryW(m_home.c_str(), nullptr);
        ::GetCurrentDirectoryW(MAX_PATH, m_previous);
        ::SetEnvironmentVariableW(L"BRIVANT_VP_HOME", m_home.c_str());
        ::SetCurrentDirectoryW(m_home.c_str());
    }
    ~PrinterHome() { ::SetCurrentDirectoryW(m_previous); }

private:
    std::wstring m_home;
    wchar_t m_previous[MAX_PATH] = L"";
};

}  // namespace

TEST(TracerLifetime, ItsThreadsLiveFromTheFirstCallToTheUnloadAndTheRealLibraryGoesFirst) {
    PrinterHome home;
    const int before = ThreadsOfThisProcess();
    TracerFolder folder(L"lifetime");
    ASSERT_NE(folder.Tracer(), nullptr);
    EXPECT_EQ(folder.Export<device::PortOpenFn>("Port_Open")("COM1", 9600), 0);
    folder.Export<device::LBTRSHDRFn>("LBTRSHDR")(0);   // a sequence: the printer's writer starts
    const int working = ThreadsOfThisProcess();
    EXPECT_GT(working, before);
    // Pauses longer than any idle time after which a thread might end, each followed by work.
    LBSENDCK_PARAMS clock{};
    for (int pause = 0; pause < 3; ++pause) {
        ::Sleep(700);
        EXPECT_EQ(ThreadsOfThisProcess(), working) << "before call " << pause;
        folder.Export<device::LBSENDCKFn>("LBSENDCK")(&clock);
        EXPECT_EQ(ThreadsOfThisProcess(), working) << "after call " << pause;
    }
    folder.Export<device::NoArgumentFn>("Port_Close")();

    folder.Unload();
    EXPECT_EQ(::GetModuleHandleW((folder.Path() + L"\\BrivantServiceLibrary.real.dll").c_str()), nullptr);
    EXPECT_EQ(::GetModuleHandleW((folder.Path() + L"\\BrivantServiceLibrary.dll").c_str()), nullptr);
    // The threads end once the unload has released the loader lock.
    int after = ThreadsOfThisProcess();
    for (int waited = 0; after > before && waited < 5000; waited += 10) {
        ::Sleep(10);
        after = ThreadsOfThisProcess();
    }
    EXPECT_EQ(after, before);
    const auto lines = folder.NewJsonLines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.find("\"function\":\"LBSENDCK\"") != std::string::npos; }),
              3);
}

// With queued writing and with write-through.
TEST(TracerLifetime, EightThreadsCallingAtOnceAreEachLoggedOnceAndWhole) {
    constexpr int kThreads = 8;
    constexpr int kCalls = 150;
    for (const wchar_t* name : {L"shortruns", L"recording"}) {
        SCOPED_TRACE(testing::Message() << (name[0] == L's' ? "queued" : "write-through"));
        TracerFolder folder(name);
        const auto recordNumber = folder.Export<device::LBFSTRQ26Fn>("LBFSTRQ26");
        ASSERT_NE(recordNumber, nullptr);
        recordNumber(1);   // the tracer is made before the threads meet
        const HANDLE go = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([=] {
                ::WaitForSingleObject(go, INFINITE);
                for (int i = 0; i < kCalls; ++i) recordNumber(8000000 + t * 1000 + i);
            });
        }
        ::SetEvent(go);
        for (std::thread& thread : threads) thread.join();
        ::CloseHandle(go);
        folder.Unload();

        // Every JSON line whole; every call's entry once, in each log.
        std::multiset<int> json;
        const std::regex jsonCall(R"(^\{"time":"[-0-9T:.]+","thread":\d+,"function":"LBFSTRQ26","traced":true,)"
                                  R"("forwarded":true,"arguments":\{"recordNumber":(\d+)\},"writtenBack":\{\},"result":151,)"
                                  R"("durationUs":[0-9.]+\}$)");
        for (const std::string& line : folder.NewJsonLines()) {
            std::smatch match;
            if (line.find("\"tracer\"") != std::string::npos) continue;
            ASSERT_TRUE(std::regex_match(line, match, jsonCall)) << line;
            json.insert(std::stoi(match[1]));
        }
        std::multiset<int> text;
        const std::string log = folder.NewText();
        const std::regex textCall(R"(  thread \d+  LBFSTRQ26 = 151  \([0-9.]+ µs\)\n    recordNumber = (\d+)\n)");
        for (auto it = std::sregex_iterator(log.begin(), log.end(), textCall); it != std::sregex_iterator(); ++it)
            text.insert(std::stoi((*it)[1]));
        std::multiset<int> expected{1};
        for (int t = 0; t < kThreads; ++t)
            for (int i = 0; i < kCalls; ++i) expected.insert(8000000 + t * 1000 + i);
        EXPECT_TRUE(json == expected) << json.size() << " of " << expected.size() << " calls in the JSON log";
        EXPECT_TRUE(text == expected) << text.size() << " of " << expected.size() << " calls in the text log";
    }
}
