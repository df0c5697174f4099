// Measures the snooper with a real mailslot and the real dialog, and prints the figures:
// the reader's processor time while idle, the delay from write to list line, a burst of
// 20,000 messages, and open/close cycles under a flood of messages.
#include <windows.h>
#include <commctrl.h>
#include <tlhelp32.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "ProcessorTime.h"
#include "app/DemoApp.h"
#include "framework/FrameWindow.h"
#include "resources/resource.h"
#include "snooper/CSnooperDialog.h"
#include "support/DemoAppSeam.h"

namespace {

// Seconds from the performance counter, one scale for all threads here: a moment taken on a writer
// thread can be subtracted from one taken on the window's thread. The frequency is fixed while the
// system runs, so it is asked for once.
double Now() {
    static const double frequency = [] {
        LARGE_INTEGER f;
        ::QueryPerformanceFrequency(&f);
        return static_cast<double>(f.QuadPart);
    }();
    LARGE_INTEGER counter;
    ::QueryPerformanceCounter(&counter);
    return static_cast<double>(counter.QuadPart) / frequency;
}

std::vector<DWORD> ThreadIds() {
    std::vector<DWORD> ids;
    // A thread snapshot covers the whole system whatever process id is passed, hence the filter on
    // the owner below.
    const fw::CHandle snapshot(::CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
    THREADENTRY32 entry{};
    // Thread32First fails unless the size is filled in beforehand.
    entry.dwSize = sizeof(entry);
    for (BOOL more = ::Thread32First(snapshot.get(), &entry); more; more = ::Thread32Next(snapshot.get(), &entry))
        if (entry.th32OwnerProcessID == ::GetCurrentProcessId()) ids.push_back(entry.th32ThreadID);
    return ids;
}

// Under Wine every mailslot call is served by the wineserver: its processor time belongs to the
// reader's cost too. Found through the host's /proc, by the prefix it serves.
std::optional<std::string> FindWineserverStat() {
    char prefix[1024] = "";
    // Without WINEPREFIX there is nothing to tell one wineserver from another, so none is
    // reported.
    if (!::GetEnvironmentVariableA("WINEPREFIX", prefix, sizeof(prefix))) return std::nullopt;
    WIN32_FIND_DATAA found;
    const HANDLE find = ::FindFirstFileA("Z:\\proc\\*", &found);
    if (find == INVALID_HANDLE_VALUE) return std::nullopt;
    std::optional<std::string> result;
    do {
        const std::string pid = found.cFileName;
        if (pid.empty() || !std::all_of(pid.begin(), pid.end(), ::isdigit)) continue;
        std::ifstream comm("Z:\\proc\\" + pid + "\\comm");
        std::string name;
        std::getline(comm, name);
        // Only the start of the name has to match, so a name such as wineserver64 is accepted too.
        if (name.rfind("wineserver", 0) != 0) continue;
        std::ifstream envFile("Z:\\proc\\" + pid + "\\environ", std::ios::binary);
        const std::string env((std::istreambuf_iterator<char>(envFile)), std::istreambuf_iterator<char>());
        // Entries in environ end with a zero byte. Searching for it as well keeps the prefix
        // /home/a from matching a server that runs for /home/ab.
        if (env.find(std::string("WINEPREFIX=") + prefix + '\0') != std::string::npos) result = "Z:\\proc\\" + pid + "\\stat";
    } while (!result && ::FindNextFileA(find, &found));
    ::FindClose(find);
    return result;
}

// utime + stime of a host process, in seconds (clock ticks of 1/100 s).
double HostCpu(const std::string& statPath) {
    std::ifstream stat(statPath);
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The process name stands in parentheses and may itself hold spaces or a closing parenthesis,
    // so splitting starts after the last one.
    const auto close = text.rfind(')');
    if (close == std::string::npos) return 0;
    std::vector<std::string> fields;
    std::string field;
    // Skipping ") " makes the process state fields[0]. That is field 3 of the stat line, so utime
    // (field 14) is fields[11] and stime (field 15) is fields[12].
    for (char c : text.substr(close + 2)) {
        if (c == ' ') fields.push_back(std::exchange(field, {}));
        else field += c;
    }
    if (fields.size() < 13) return 0;
    return (std::stod(fields[11]) + std::stod(fields[12])) / 100.0;
}

double Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

// What the list box of the open snooper receives: each inserted line and when.
struct Insertion {
    std::wstring text;
    double time;
};
// Touched only on the thread that runs the dialog, by the list procedure and by the code that
// pumps its messages, so it needs no lock. Each measurement that uses it clears it first.
std::vector<Insertion> g_insertions;
WNDPROC g_listProc = nullptr;

// Stamps the line before passing the message on, so the list box's own work on the insertion is
// not part of the measured delay.
LRESULT CALLBACK RecordingListProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == LB_INSERTSTRING) g_insertions.push_back({reinterpret_cast<const wchar_t*>(lParam), Now()});
    return ::CallWindowProcW(g_listProc, hwnd, message, wParam, lParam);
}

// Gaps between ticks of a 10 ms timer: timers come after input and painting, so a long gap
// means the window did not answer.
double g_lastTick = 0;
double g_longestTickGap = 0;
void CALLBACK TickProc(HWND, UINT, UINT_PTR, DWORD) {
    const double now = Now();
    // A last tick of 0 means there is none yet: the first tick after a reset only sets the
    // starting point.
    if (g_lastTick > 0) g_longestTickGap = std::max(g_longestTickGap, now - g_lastTick);
    g_lastTick = now;
}

// Holds the application, its main window and the writing end of the mailslot. The application's
// windows belong to the thread that creates this object, so that thread must keep pumping for
// lines to appear; other threads only call Write.
class Bench {
public:
    Bench() {
        m_app.CreateMainFrame();
        m_frame = m_app.MainWindow()->Hwnd();
        // The slot has to exist before its writing end can be opened below. Reads wait without
        // limit, which Drain changes for a while and then restores.
        DemoAppSeam::SetMailslot(m_app, ::CreateMailslotW(kMailslotName, 0, MAILSLOT_WAIT_FOREVER, nullptr));
        m_writer.reset(::CreateFileW(kMailslotName, GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                     FILE_ATTRIBUTE_NORMAL, nullptr));
    }
    ~Bench() {
        // Runs before the members are destroyed, so the window goes while the application object
        // still exists.
        if (::IsWindow(m_frame)) ::DestroyWindow(m_frame);
    }
    bool Ready() const { return m_app.Mailslot() && m_writer; }

    void Pump() {
        MSG msg{};
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            // The application sees each message first; one that it handles must not be dispatched
            // a second time.
            if (m_app.PreTranslateMessage(msg)) continue;
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
    }
    // Waits at most `waitMs` for each next message: short while lines are expected.
    template <class Done>
    bool PumpUntil(Done done, double limitSeconds, DWORD waitMs = 1) {
        // The condition is tested after each pump, since the lines it waits for only arrive
        // through dispatched messages. The wait ends early when a message comes, so waitMs bounds
        // the pause, not the reaction to input. A false result means the time limit passed.
        for (const double end = Now() + limitSeconds; Now() < end;) {
            Pump();
            if (done()) return true;
            ::MsgWaitForMultipleObjects(0, nullptr, FALSE, waitMs, QS_ALLINPUT);
        }
        return false;
    }
    void PumpFor(double seconds, DWORD waitMs = 1) {
        PumpUntil([] { return false; }, seconds, waitMs);
    }

    HWND Open() {
        ::SendMessageW(m_frame, WM_COMMAND, IDM_SNOOPER, 0);
        // SendMessageW returns only after the command was handled, so the slot can be looked at
        // right away. Null means no dialog was opened.
        return m_app.DialogSlot<CSnooperDialog>() ? m_app.DialogSlot<CSnooperDialog>()->Hwnd() : nullptr;
    }
    // The click is handled before this returns, so timing the call times the closing.
    static void Close(HWND dialog) { ::SendMessageW(::GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0); }
    // One call makes one mailslot message, without a closing zero. The result is not looked at: a
    // failed write shows up as a line that never arrives.
    void Write(const std::string& text) const {
        DWORD written = 0;
        ::WriteFile(m_writer.get(), text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    }
    bool SlotEmpty() const {
        DWORD size = 0;
        // A failed query counts as not empty, so a caller that waits for an empty slot goes on
        // waiting.
        return ::GetMailslotInfo(m_app.Mailslot(), nullptr, &size, nullptr, nullptr) && size == MAILSLOT_NO_MESSAGE;
    }
    // Reads with a time-out only: under Wine, GetMailslotInfo can hang while a writer waits on a
    // full mailslot.
    void Drain() const {
        std::vector<char> buffer(256 * 1024);
        DWORD read = 0;
        ::SetMailslotInfo(m_app.Mailslot(), 10);
        // Ends at the first read that finds nothing for 10 ms.
        while (::ReadFile(m_app.Mailslot(), buffer.data(), static_cast<DWORD>(buffer.size()), &read, nullptr)) {}
        ::SetMailslotInfo(m_app.Mailslot(), MAILSLOT_WAIT_FOREVER);
    }

    void IdleCost();
    void Latency();
    void Burst();
    void OpenCloseUnderFlood();

private:
    CDemoApp m_app;
    HWND m_frame = nullptr;
    fw::CHandle m_writer;
};

void Bench::IdleCost() {
    const auto before = ThreadIds();
    const HWND dialog = Open();
    const auto after = ThreadIds();
    fw::CHandle reader;
    // The reader is recognised as the thread that was not there before the dialog opened; if there
    // are several new ones, the last one listed is taken.
    for (DWORD id : after)
        if (std::find(before.begin(), before.end(), id) == before.end())
            reader.reset(::OpenThread(THREAD_QUERY_LIMITED_INFORMATION, FALSE, id));
    if (!dialog || !reader) {
        std::printf("idle: the snooper or its reader could not be found\n");
        return;
    }
    // Lets the work of opening die down before the first sample.
    PumpFor(0.5);
    const auto server = FindWineserverStat();
    constexpr double kWindow = 10.0;
    const double start = Now(), readerStart = ThreadSeconds(reader.get()), processStart = ProcessSeconds(::GetCurrentProcess());
    const double serverStart = server ? HostCpu(*server) : 0;
    // Waking every 100 ms instead of every 1 ms keeps this loop's own cost small in the
    // whole-process figure.
    PumpFor(kWindow, 100);
    const double wall = Now() - start;
    // Processor seconds over elapsed seconds: 0.05 s used in a window of 10 s is 0.5%.
    const double readerShare = (ThreadSeconds(reader.get()) - readerStart) / wall * 100;
    const double processShare = (ProcessSeconds(::GetCurrentProcess()) - processStart) / wall * 100;
    std::printf("idle, %.0f s without messages: reader thread %.2f%% of one core, whole process %.2f%%", wall,
                readerShare, processShare);
    if (server) std::printf(", wineserver %.2f%%", (HostCpu(*server) - serverStart) / wall * 100);
    std::printf("  (goal: reader under 1%%)\n");
    Close(dialog);
}

void Bench::Latency() {
    const HWND dialog = Open();
    g_listProc = reinterpret_cast<WNDPROC>(::SetWindowLongPtrW(::GetDlgItem(dialog, IDC_SNOOPER_LINES), GWLP_WNDPROC,
                                                               reinterpret_cast<LONG_PTR>(&RecordingListProc)));
    g_insertions.clear();
    constexpr int kMessages = 1000;
    // Sized in advance, so the writer fills existing elements and nothing moves. It is read only
    // after the writer has been joined.
    std::vector<double> written(kMessages);
    std::atomic<bool> done{false};
    std::thread writer([&] {
        // A fixed seed gives the same sequence of pauses in every run, which keeps runs
        // comparable.
        std::mt19937 random(42);
        std::uniform_int_distribution<int> pause(1, 12);
        for (int i = 0; i < kMessages; ++i) {
            ::Sleep(static_cast<DWORD>(pause(random)));
            // Taken before the write, so the delay includes the write call itself.
            written[static_cast<std::size_t>(i)] = Now();
            Write("latency " + std::to_string(i));
        }
        done = true;
    });
    // If the last message never arrives, the wait ends after 60 s and the figures cover the lines
    // that did.
    PumpUntil([&] { return done && !g_insertions.empty() && g_insertions.back().text == L"latency 999"; }, 60);
    writer.join();
    std::vector<double> delays;
    for (const Insertion& line : g_insertions) {
        // Skips the eight characters of "latency ", so "latency 42" gives 42. Pairing by number
        // rather than by position keeps a lost message from shifting the later delays.
        const int i = std::stoi(line.text.substr(8));
        delays.push_back((line.time - written[static_cast<std::size_t>(i)]) * 1000);
    }
    std::printf("delay from write to list line, %zu of %d messages 1-12 ms apart: p50 %.2f ms, p99 %.2f ms, max %.2f ms"
                "  (goal: p99 under 20 ms)\n",
                delays.size(), kMessages, Percentile(delays, 0.5), Percentile(delays, 0.99), Percentile(delays, 1.0));
    Close(dialog);
}

void Bench::Burst() {
    const HWND dialog = Open();
    const HWND list = ::GetDlgItem(dialog, IDC_SNOOPER_LINES);
    g_listProc = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrW(list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&RecordingListProc)));
    g_insertions.clear();
    constexpr int kMessages = 20000;
    std::atomic<bool> done{false};
    std::atomic<double> longestAnswer{0};
    const double start = Now();
    std::thread writer([&] {
        for (int i = 0; i < kMessages; ++i) Write("burst " + std::to_string(i));
        done = true;
    });
    // A second thread asks the window for an answer every 5 ms, as input would.
    std::thread asker([&] {
        // Asks only while the writer is still sending. Only this thread stores longestAnswer, so
        // reading and then storing it loses no update. An unanswered request gives up after 5 s
        // and counts with that time.
        while (!done) {
            const double sent = Now();
            DWORD_PTR answer = 0;
            ::SendMessageTimeoutW(dialog, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &answer);
            longestAnswer = std::max(longestAnswer.load(), Now() - sent);
            ::Sleep(5);
        }
    });
    g_lastTick = 0;
    g_longestTickGap = 0;
    // A timer without a window: its ticks reach TickProc when Pump dispatches them, so they stop
    // while the thread is busy.
    const UINT_PTR ticker = ::SetTimer(nullptr, 0, 10, &TickProc);
    const bool finished = PumpUntil(
        [&] { return done && SlotEmpty() && !g_insertions.empty() && g_insertions.back().text == L"burst 19999"; }, 120);
    // Taken before the joins, so the asker's last sleep does not count.
    const double elapsed = Now() - start;
    ::KillTimer(nullptr, ticker);
    writer.join();
    asker.join();

    bool inOrder = true;
    int previous = -1;
    for (const Insertion& line : g_insertions) {
        const int i = std::stoi(line.text.substr(6));
        // Each number must be greater than the one before: a repeated or late line fails, while a
        // gap passes.
        inOrder = inOrder && i > previous;
        previous = i;
    }
    const int count = static_cast<int>(::SendMessageW(list, LB_GETCOUNT, 0, 0));
    bool newest = count == CSnooperDialog::kMaxLines;
    for (int i = 0; newest && i < count; ++i) {
        wchar_t text[32] = L"";
        ::SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
        // With 500 lines in the list, entry 0 must be "burst 19500" and entry 499 "burst 19999".
        newest = std::wstring(text) == L"burst " + std::to_wstring(kMessages - count + i);
    }
    std::printf("burst of %d messages: %s in %.2f s (%.0f messages/s), in order: %s, list holds %d lines, the newest "
                "500: %s; window: longest answer %.1f ms, longest gap between 10 ms timer ticks %.1f ms\n",
                kMessages, finished ? "all read" : "NOT all read", elapsed, kMessages / elapsed, inOrder ? "yes" : "NO",
                count, newest ? "yes" : "NO", longestAnswer.load() * 1000, g_longestTickGap * 1000);
    Close(dialog);
}

void Bench::OpenCloseUnderFlood() {
    std::atomic<bool> stop{false}, stopped{false};
    std::thread flood([&] {
        for (int i = 0; !stop; ++i) Write("flood " + std::to_string(i));
        stopped = true;
    });
    // Counted with the flood thread already running, so after each close the number must be
    // exactly this again.
    const std::size_t threadsBefore = ThreadIds().size();
    constexpr int kCycles = 200;
    std::vector<double> closes;
    int leftBehind = 0, failedOpens = 0;
    long long lines = 0;
    for (int cycle = 0; cycle < kCycles; ++cycle) {
        const HWND dialog = Open();
        if (!dialog) {
            ++failedOpens;
            continue;
        }
        const HWND list = ::GetDlgItem(dialog, IDC_SNOOPER_LINES);
        PumpFor(0.02);
        lines += ::SendMessageW(list, LB_GETCOUNT, 0, 0);
        const double start = Now();
        Close(dialog);
        closes.push_back((Now() - start) * 1000);
        if (ThreadIds().size() != threadsBefore || ::IsWindow(dialog)) ++leftBehind;
    }
    stop = true;
    // With the last dialog closed nobody reads the slot, and the flood thread may be stuck in a
    // write to a full one. Joining straight away could wait forever, so the slot is emptied until
    // the thread reports that it left its loop.
    while (!stopped) {
        Drain();
        ::Sleep(1);
    }
    flood.join();
    std::printf("%d open/close cycles under a flood: close p50 %.2f ms, p99 %.2f ms, longest %.2f ms (goal: each under "
                "1 s); cycles leaving a thread or window: %d; failed opens: %d; %.0f lines shown per cycle\n",
                kCycles, Percentile(closes, 0.5), Percentile(closes, 0.99), Percentile(closes, 1.0), leftBehind,
                failedOpens, static_cast<double>(lines) / kCycles);
}

}  // namespace

int main() {
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
    ::InitCommonControlsEx(&controls);
    Bench bench;
    if (!bench.Ready()) {
        std::printf("the mailslot could not be created or opened\n");
        return 1;
    }
    bench.IdleCost();
    bench.Latency();
    bench.Burst();
    bench.OpenCloseUnderFlood();
    return 0;
}
