#include <windows.h>
#include <tlhelp32.h>

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "app/MainFrame.h"
#include "framework/ListBox.h"
#include "resources/resource.h"
#include "snooper/CSnooperDialog.h"
#include "support/MainFrameFixture.h"
#include "support/MessagePump.h"
#include "support/DemoAppSeam.h"

namespace {

int ThreadsOfThisProcess() {
    const fw::CHandle snapshot(::CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
    THREADENTRY32 entry{};
    entry.dwSize = sizeof(entry);
    int count = 0;
    for (BOOL more = ::Thread32First(snapshot.get(), &entry); more; more = ::Thread32Next(snapshot.get(), &entry))
        if (entry.th32OwnerProcessID == ::GetCurrentProcessId()) ++count;
    return count;
}

// Writes numbered messages until stopped. Under Wine a write blocks while ~280 messages wait
// unread, so it runs on a thread of its own and the test drains the mailslot before joining.
class FloodWriter {
public:
    explicit FloodWriter(HANDLE slot) {
        m_thread = std::thread([this, slot] {
            for (int i = 0; !m_stop; ++i) {
                const std::string text = "flood " + std::to_string(i);
                DWORD written = 0;
                ::WriteFile(slot, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
            }
            m_done = true;
        });
    }
    // Reads with a time-out only: under Wine, GetMailslotInfo can hang while a writer waits on a
    // full mailslot.
    void Stop(HANDLE mailslot) {
        m_stop = true;
        std::vector<char> buffer(64 * 1024);
        ::SetMailslotInfo(mailslot, 10);
        while (!m_done) {
            DWORD read = 0;
            ::ReadFile(mailslot, buffer.data(), static_cast<DWORD>(buffer.size()), &read, nullptr);
        }
        ::SetMailslotInfo(mailslot, MAILSLOT_WAIT_FOREVER);
        m_thread.join();
    }

private:
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_done{false};
    std::thread m_thread;
};

}  // namespace

class SnooperDialogTest : public MainFrameFixture {
protected:
    void SetUp() override {
        MainFrameFixture::SetUp();
        if (HasFatalFailure()) return;
        DemoAppSeam::SetMailslot(app, ::CreateMailslotW(kMailslotName, 0, MAILSLOT_WAIT_FOREVER, nullptr));
        ASSERT_TRUE(app.Mailslot());
        writer.reset(::CreateFileW(kMailslotName, GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                   FILE_ATTRIBUTE_NORMAL, nullptr));
        ASSERT_TRUE(writer);
    }

    HWND OpenSnooper() const {
        Command(IDM_SNOOPER);
        return OpenDialog(IDM_SNOOPER);
    }
    void Close(HWND dialog) const { ::SendMessageW(::GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0); }
    void Write(std::string_view message) const {
        DWORD written = 0;
        ASSERT_TRUE(::WriteFile(writer.get(), message.data(), static_cast<DWORD>(message.size()), &written, nullptr));
    }
    static std::vector<std::wstring> Lines(HWND dialog) {
        const fw::CListBox list(::GetDlgItem(dialog, IDC_SNOOPER_LINES));
        std::vector<std::wstring> lines;
        for (int i = 0; i < list.Count(); ++i) lines.push_back(list.ItemText(i));
        return lines;
    }
    // Runs the program's loop until `done` holds; the limit only keeps a broken run from hanging.
    template <class Done>
    bool PumpUntil(Done done) {
        for (const ULONGLONG end = ::GetTickCount64() + 10000; ::GetTickCount64() < end;) {
            PumpMessages(app);
            if (done()) return true;
            ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
        }
        return false;
    }
    bool PumpUntilLastLine(HWND dialog, const std::wstring& last) {
        return PumpUntil([&] {
            const auto lines = Lines(dialog);
            return !lines.empty() && lines.back() == last;
        });
    }

    fw::CHandle writer;
};

TEST_F(SnooperDialogTest, EachMessageBecomesOneLine) {
    struct Case {
        std::string message;
        std::wstring line;
    };
    const Case cases[] = {
        {"\r\n", L"  "},                    // short line breaks show as blanks
        {"\n", L" "},
        {"ab\n", L"ab\n"},                  // from 3 bytes on, kept as they are
        {"\r\n\r", L"\r\n\r"},
        {std::string("\r\n\0x", 4), L"\r\n"},  // every byte read counts, a zero byte too
        {"", L""},                          // Wine fails this read but takes the message
        {"Za\xBF\xF3\xB3\xE6 \x9C", L"Zażółć ś"},
        {std::string(512, 'x'), std::wstring(512, L'x')},
        {std::string(513, 'y'), std::wstring(513, L'y')},
        // Wine reports at most 64 KiB as the next size: the message must still come whole.
        {std::string(100000, 'z'), std::wstring(100000, L'z')},
        {"after", L"after"},
    };
    const HWND dialog = OpenSnooper();
    ASSERT_TRUE(dialog);
    for (const Case& c : cases) Write(c.message);
    ASSERT_TRUE(PumpUntilLastLine(dialog, L"after"));
    const auto lines = Lines(dialog);
    ASSERT_EQ(lines.size(), std::size(cases));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i], cases[i].line);
    }
}

TEST_F(SnooperDialogTest, KeepsTheNewest500LinesInOrder) {
    const HWND dialog = OpenSnooper();
    ASSERT_TRUE(dialog);
    // Two bursts: the first fills the list part way, the second pushes the oldest lines out.
    for (int i = 0; i < 300; ++i) Write("line " + std::to_string(i));
    ASSERT_TRUE(PumpUntilLastLine(dialog, L"line 299"));
    for (int i = 300; i < 705; ++i) Write("line " + std::to_string(i));
    ASSERT_TRUE(PumpUntilLastLine(dialog, L"line 704"));
    const auto lines = Lines(dialog);
    ASSERT_EQ(lines.size(), 500u);
    for (std::size_t i = 0; i < lines.size(); ++i) ASSERT_EQ(lines[i], L"line " + std::to_wstring(205 + i));
    // One more line: still 500, the oldest gone.
    Write("line 705");
    ASSERT_TRUE(PumpUntilLastLine(dialog, L"line 705"));
    EXPECT_EQ(Lines(dialog).size(), 500u);
    EXPECT_EQ(Lines(dialog).front(), L"line 206");
}

TEST_F(SnooperDialogTest, ReopeningStartsEmptyAndShowsTheMessagesThatWaited) {
    HWND dialog = OpenSnooper();
    ASSERT_TRUE(dialog);
    Write("seen");
    ASSERT_TRUE(PumpUntilLastLine(dialog, L"seen"));
    Close(dialog);
    EXPECT_FALSE(::IsWindow(dialog));
    EXPECT_EQ(app.DialogSlot<CSnooperDialog>(), nullptr);

    Write("waited 1");
    Write("waited 2");
    dialog = OpenSnooper();
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(PumpUntilLastLine(dialog, L"waited 2"));
    EXPECT_EQ(Lines(dialog), (std::vector<std::wstring>{L"waited 1", L"waited 2"}));
}

TEST_F(SnooperDialogTest, EscClosesLikeZamknij) {
    const HWND dialog = OpenSnooper();
    ASSERT_TRUE(dialog);
    ::SetActiveWindow(dialog);
    PressKey(app, ::GetDlgItem(dialog, IDC_SNOOPER_LINES), VK_ESCAPE);
    EXPECT_FALSE(::IsWindow(dialog));
    EXPECT_EQ(app.DialogSlot<CSnooperDialog>(), nullptr);
    // And the command opens it again.
    EXPECT_TRUE(OpenSnooper());
}

TEST_F(SnooperDialogTest, ClosingUnderAFloodReturnsAndLeavesNoReader) {
    FloodWriter flood(writer.get());
    const int threadsBefore = ThreadsOfThisProcess();
    for (int cycle = 0; cycle < 20; ++cycle) {
        SCOPED_TRACE(cycle);
        const HWND dialog = OpenSnooper();
        ASSERT_TRUE(dialog);
        ASSERT_TRUE(PumpUntil([&] { return !Lines(dialog).empty(); }));
        Close(dialog);
        EXPECT_FALSE(::IsWindow(dialog));
        EXPECT_EQ(app.DialogSlot<CSnooperDialog>(), nullptr);
        EXPECT_EQ(ThreadsOfThisProcess(), threadsBefore);
    }
    flood.Stop(app.Mailslot());
}
