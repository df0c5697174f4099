#include <thread>
#include <vector>

#include "PrinterFixture.h"
#include "device/SequenceMailslot.h"

class SequenceTest : public PrinterFixture {
protected:
    void SetUp() override {
        // The previous test's library stays loaded while its writer thread still posts; its
        // sequences must not reach this test's mailslot.
        for (int tries = 0; tries < 500 && ::GetModuleHandleW(L"BrivantServiceLibrary.dll") != nullptr; ++tries) ::Sleep(10);
        // A writer still finishing the previous test may hold the name for a moment.
        for (int tries = 0; tries < 200 && m_slot == INVALID_HANDLE_VALUE; ++tries) {
            m_slot = ::CreateMailslotW(kMailslotName, 0, 0, nullptr);
            if (m_slot == INVALID_HANDLE_VALUE) ::Sleep(10);
        }
        ASSERT_NE(m_slot, INVALID_HANDLE_VALUE);
        PrinterFixture::SetUp();
    }
    void TearDown() override {
        PrinterFixture::TearDown();
        ::CloseHandle(m_slot);
    }

    // Waits up to `patience` for `count` messages; the writer is a thread of its own.
    std::vector<std::string> Take(std::size_t count, int patienceMs = 10000) {
        std::vector<std::string> messages;
        for (int waited = 0; messages.size() < count && waited < patienceMs / 10; ++waited) {
            DWORD next = 0, waiting = 0;
            if (::GetMailslotInfo(m_slot, nullptr, &next, &waiting, nullptr) && next != MAILSLOT_NO_MESSAGE) {
                std::string buffer(next, '\0');
                DWORD read = 0;
                if (::ReadFile(m_slot, buffer.data(), next, &read, nullptr)) messages.push_back(buffer.substr(0, read));
                continue;
            }
            ::Sleep(10);
        }
        return messages;
    }
    void Drain() {
        while (!Take(1, 1000).empty()) {
        }
    }

    HANDLE m_slot = INVALID_HANDLE_VALUE;
};

TEST_F(SequenceTest, EachRequestAndAnswerIsOneMessageInTheMailslotAndOneLogLine) {
    ASSERT_EQ(device.Port_LoggingStart("TxRx.log"), 0);
    ASSERT_EQ(Open(), 0);
    ASSERT_EQ(device.LBTRSHDR(7), 0);
    EXPECT_EQ(device.LBTRSHDR(7), -11);
    const auto messages = Take(4);
    ASSERT_EQ(messages.size(), 4u);
    EXPECT_EQ(messages[0], "[LBTRSHDR 7]#12");   // the check is the XOR of the framed bytes
    EXPECT_EQ(messages[1].substr(0, 12), "[LBTRSHDR=0]");
    EXPECT_EQ(messages[3].substr(0, 14), "[LBTRSHDR=-11]");

    const std::string log = ReadFileBytes(Folder() + L"\\TxRx.log");
    EXPECT_NE(log.find(" >> [LBTRSHDR 7]#12\r\n"), std::string::npos);
    EXPECT_NE(log.find(" << [LBTRSHDR=-11]"), std::string::npos);
}

TEST_F(SequenceTest, ALongHeaderTravelsWholeAsOneMessage) {
    ASSERT_EQ(Open(), 0);
    const std::string header = std::string(300, 'H') + "\r" + std::string(199, 'h');
    ASSERT_EQ(device.LBSETHDR(header.c_str(), "kas1", "kasjer2"), 0);
    const auto messages = Take(2);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_GT(messages[0].size(), 512u);
    EXPECT_NE(messages[0].find(std::string(300, 'H') + "\\x0D" + std::string(199, 'h') + ";kas1;kasjer2]"), std::string::npos);
}

TEST_F(SequenceTest, NobodyReadingNeverHoldsUpTheCallsNorTheUnload) {
    ASSERT_EQ(Open(), 0);
    // Run where a hang shows as a failure, not as a stuck test run.
    HANDLE done = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    int failures = 0;
    std::thread calls([&] {
        LBSENDCK_PARAMS clock{};
        for (int i = 0; i < 10000; ++i) failures += device.LBSENDCK(&clock) != 0;
        device.Port_Close();
        ::FreeLibrary(module);
        ::SetEvent(done);
    });
    const DWORD waited = ::WaitForSingleObject(done, 120000);
    EXPECT_EQ(waited, WAIT_OBJECT_0);
    if (waited == WAIT_OBJECT_0) {
        calls.join();
        module = nullptr;
    } else {
        calls.detach();
    }
    ::CloseHandle(done);
    EXPECT_EQ(failures, 0);
    // The newest sequences were kept; reading lets the writer finish and leave.
    const auto first = Take(1);
    ASSERT_EQ(first.size(), 1u);
    Drain();
}
