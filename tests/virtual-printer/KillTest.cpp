#include <random>
#include <string>

#include "state/FiscalMemory.h"
#include "PrinterFixture.h"
#include "state/StateFile.h"

namespace {

// The last receipt number the sale loop wrote as confirmed; 0 before the first.
int LastConfirmed(const std::string& confirmed) {
    const std::size_t end = confirmed.find_last_of('\n');
    if (end == std::string::npos) return 0;
    const std::size_t start = confirmed.find_last_of('\n', end - 1);
    return std::stoi(confirmed.substr(start == std::string::npos ? 0 : start + 1, end));
}

}  // namespace

using KillTest = PrinterFixture;

// The library's process killed at random moments during sales: the state it left is always
// accepted as it is, and no receipt it confirmed is missing.
TEST_F(KillTest, AKilledSaleLeavesAStateThatLoadsWithEveryConfirmedReceipt) {
    std::mt19937 random(2026);
    const std::wstring loop = ProgramFolder() + L"vp_sale_loop.exe";
    std::wstring commandLine = L"\"" + loop + L"\" \"" + Folder() + L"\"";
    int lastSeen = 0;
    for (int kill = 0; kill < 8; ++kill) {
        SCOPED_TRACE(kill);
        STARTUPINFOW startup{sizeof(startup)};
        PROCESS_INFORMATION process{};
        std::wstring mutableLine = commandLine;
        ASSERT_TRUE(::CreateProcessW(loop.c_str(), mutableLine.data(), nullptr, nullptr, FALSE, 0, nullptr, Folder().c_str(),
                                     &startup, &process));
        // Killed while it sells: once it has confirmed a receipt of this run, at a random moment after.
        const std::size_t before = ReadFileBytes(Folder() + L"\\confirmed").size();
        // A loaded machine may take long to start a process; two minutes leaves room for that.
        const ULONGLONG giveUpAt = ::GetTickCount64() + 120000;
        bool sold = false;
        while (!(sold = ReadFileBytes(Folder() + L"\\confirmed").size() != before) && ::GetTickCount64() < giveUpAt) {
            if (::WaitForSingleObject(process.hProcess, 10) != WAIT_TIMEOUT) break;
        }
        if (!sold) {
            DWORD exitCode = 0;
            ::GetExitCodeProcess(process.hProcess, &exitCode);
            ::TerminateProcess(process.hProcess, 9);
            ::WaitForSingleObject(process.hProcess, INFINITE);
            ::CloseHandle(process.hThread);
            ::CloseHandle(process.hProcess);
            FAIL() << "the sale loop confirmed no receipt of this run (exit code " << exitCode << ")";
        }
        const DWORD alive = ::WaitForSingleObject(process.hProcess, static_cast<DWORD>(std::uniform_int_distribution<int>(0, 300)(random)));
        EXPECT_EQ(alive, static_cast<DWORD>(WAIT_TIMEOUT)) << "the sale loop ended by itself";
        ::TerminateProcess(process.hProcess, 9);
        ::WaitForSingleObject(process.hProcess, INFINITE);
        ::CloseHandle(process.hThread);
        ::CloseHandle(process.hProcess);

        const int confirmed = LastConfirmed(ReadFileBytes(Folder() + L"\\confirmed"));
        ASSERT_NE(::GetFileAttributesW(StatePath().c_str()), INVALID_FILE_ATTRIBUTES)
            << "the state file is missing (error " << ::GetLastError() << ")";
        const std::string text = ReadFileBytes(StatePath());
        const auto contents = CStateFile::Parse(text);
        ASSERT_TRUE(contents) << "the state file does not read (" << text.size() << " bytes): " << text;
        // At most one receipt may be recorded whose confirmation the loop had no time to write down.
        EXPECT_GE(contents->state.receiptNumber, confirmed);
        EXPECT_LE(contents->state.receiptNumber, confirmed + 1);
        EXPECT_GE(contents->state.receiptNumber, lastSeen);
        lastSeen = contents->state.receiptNumber;
        EXPECT_TRUE(CFiscalMemory(MemoryPath()).Read().damagedLines.empty());
    }
    EXPECT_GT(lastSeen, 0) << "no sale ran before a kill";
    // The library loads what the killed process left, without a RAM clear.
    ASSERT_TRUE(Connect());
    std::array<std::uint8_t, kLBFSTRQ_ReservedSize> buffer{};
    auto* status = reinterpret_cast<LBFSTRQ_PARAMS*>(buffer.data());
    ASSERT_EQ(device.LBFSTRQ(status), 0);
    EXPECT_EQ(status->receipts, lastSeen);
    EXPECT_EQ(status->ramClears, 0);
    EXPECT_EQ(::GetFileAttributesW((StatePath() + L".damaged-1").c_str()), INVALID_FILE_ATTRIBUTES);
}
