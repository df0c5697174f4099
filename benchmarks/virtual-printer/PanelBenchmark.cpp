// Measures what the virtual printer's panel costs: a sale with the panel shown against one
// without, the time from the call that prints a line until the line stands in the panel's roll,
// and the processor time the panel takes while nothing happens.
// Usage: printer_panel_benchmark [folder]; the folder (default: a new temporary one) gets the
// ini, the state and the paper roll of the run.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "BenchmarkFolders.h"
#include "ProcessorTime.h"
#include "device/DeviceFunctionTable.h"
#include "support/SampleRecords.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr wchar_t kPanelClass[] = L"BrivantVirtualPrinterPanel";
constexpr int kPanelRoll = 100;
constexpr DWORD kSettleMs = 300;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<std::size_t>(share * static_cast<double>(values.size())))];
}

double ProcessorMs() { return ProcessSeconds(::GetCurrentProcess()) * 1e3; }

// The processor time of the thread that runs `window`: what the panel itself takes.
double WindowThreadMs(HWND window) {
    const HANDLE thread = ::OpenThread(THREAD_QUERY_LIMITED_INFORMATION, FALSE, ::GetWindowThreadProcessId(window, nullptr));
    if (!thread) return 0;
    const double ms = ThreadSeconds(thread) * 1e3;
    ::CloseHandle(thread);
    return ms;
}

class Bench {
public:
    Bench(DeviceFunctionTable& device, std::string ini) : m_device(device), m_ini(std::move(ini)) {}

    // Shows or closes the panel as the ini and its window do; returns the panel's window.
    HWND Panel(bool shown) {
        if (HWND panel = ::FindWindowW(kPanelClass, nullptr)) ::SendMessageW(panel, WM_CLOSE, 0, 0);
        ::WritePrivateProfileStringA("VirtualPrinter", "Panel", "0", m_ini.c_str());
        m_device.LBSENDCK(&m_clock);
        if (!shown) return nullptr;
        ::WritePrivateProfileStringA("VirtualPrinter", "Panel", "1", m_ini.c_str());
        m_device.LBSENDCK(&m_clock);
        for (int i = 0; i < 1000; ++i) {
            // The window can be found while it is still building its controls; it is ready once
            // shown, and a message answered by its thread means it has taken the feed.
            HWND panel = ::FindWindowW(kPanelClass, nullptr);
            if (panel && ::IsWindowVisible(panel) && ::GetDlgItem(panel, kPanelRoll) &&
                ::SendMessageTimeoutW(panel, WM_NULL, 0, 0, SMTO_NORMAL, 2000, nullptr)) {
                return panel;
            }
            ::Sleep(10);
        }
        return nullptr;
    }

    double SalesMs(int count) {
        const double processor = ProcessorMs();
        const auto start = Clock::now();
        for (int i = 0; i < count; ++i) {
            m_failures += m_device.LBTRSHDR(0) != 0;
            m_failures += m_device.LBTRSLN(&m_line.record) != 0;
            m_failures += m_device.LBTRXEND1(&m_end.record) != 0;
        }
        const double elapsed = MillisecondsSince(start) / count;
        ::Sleep(kSettleMs);   // the panel takes the last lines and state within this; counted alike in both rounds
        m_processorMs += ProcessorMs() - processor;
        return elapsed;
    }
    double TakeProcessorMs() { return std::exchange(m_processorMs, 0.0); }

    // From the call that prints a line until the roll holds it, for `count` lines.
    std::vector<double> LineLatencies(HWND panel, int count) {
        const HWND roll = ::GetDlgItem(panel, kPanelRoll);
        ::SendMessageW(roll, LB_RESETCONTENT, 0, 0);   // the roll keeps its newest lines only: make room
        std::vector<double> latencies;
        m_failures += m_device.LBTRSHDR(0) != 0;
        for (int i = 0; i < count; ++i) {
            const LRESULT before = ::SendMessageW(roll, LB_GETCOUNT, 0, 0);
            const auto start = Clock::now();
            m_failures += m_device.LBTRSLN(&m_line.record) != 0;
            // Asked once a millisecond: asking without pause would keep the panel's thread answering.
            while (::SendMessageW(roll, LB_GETCOUNT, 0, 0) == before && MillisecondsSince(start) < 2000) ::Sleep(1);
            latencies.push_back(MillisecondsSince(start));
        }
        m_failures += m_device.LBTREXITCAN("", "") != 0;
        return latencies;
    }

    int Failures() const { return m_failures; }

private:
    DeviceFunctionTable& m_device;
    std::string m_ini;
    DefaultLine m_line;
    DefaultEnd m_end;
    LBSENDCK_PARAMS m_clock{};
    int m_failures = 0;
    double m_processorMs = 0;
};


}  // namespace

int main(int argc, char** argv) {
    const std::wstring library = BenchmarkFolder() + L"\\BrivantServiceLibrary.dll";
    const std::string folder = EnterRunFolder(argc, argv, "vp-panel-benchmark-");

    HMODULE module = ::LoadLibraryW(library.c_str());
    DeviceFunctionTable device;
    if (!module || BindDeviceExports(module, device) || device.Port_Open("COM1", 9600) != 0) {
        std::printf("cannot load and open %ls\n", library.c_str());
        return 1;
    }
    Bench bench(device, folder + "\\BrivantServiceLibrary.ini");

    // Rounds alternate, so that a machine busy with something else weighs on both alike.
    const int kRounds = argc > 3 ? std::atoi(argv[3]) : 5;
    constexpr int kSales = 60;
    std::vector<double> without, with;
    double withoutProcessor = 0, withProcessor = 0, panelProcessor = 0;
    for (int round = 0; round < kRounds; ++round) {
        bench.Panel(false);
        without.push_back(bench.SalesMs(kSales));
        withoutProcessor += bench.TakeProcessorMs();
        const HWND panel = bench.Panel(true);
        if (!panel) {
            std::printf("the panel did not show\n");
            return 1;
        }
        const double panelBefore = WindowThreadMs(panel);
        with.push_back(bench.SalesMs(kSales));
        withProcessor += bench.TakeProcessorMs();
        panelProcessor += WindowThreadMs(panel) - panelBefore;
    }
    std::printf("processor time of the process per sale: %.3f ms without the panel, %.3f ms with it, of which the "
                "panel's thread %.3f ms\n",
                withoutProcessor / (kRounds * kSales), withProcessor / (kRounds * kSales), panelProcessor / (kRounds * kSales));
    const double plain = Percentile(without, 0.5);
    const double shown = Percentile(with, 0.5);
    std::printf("sale (start, line, end), median of %d rounds of %d: %.3f ms without the panel, %.3f ms with it: %.2fx\n",
                kRounds, kSales, plain, shown, shown / plain);

    const int kLines = argc > 2 ? std::atoi(argv[2]) : 400;
    const HWND panel = bench.Panel(true);
    const std::vector<double> latencies = bench.LineLatencies(panel, kLines);
    std::printf("a printed line in the panel's roll, from the printing call (%zu lines): p50 %.2f ms, p99 %.2f ms, max %.2f ms\n",
                latencies.size(), Percentile(latencies, 0.5), Percentile(latencies, 0.99), Percentile(latencies, 1.0));

    constexpr DWORD kIdleMs = 10000;
    const double before = ProcessorMs();
    const auto start = Clock::now();
    ::Sleep(kIdleMs);
    const double used = ProcessorMs() - before;
    std::printf("panel shown, nothing happening: %.1f ms of processor in %.1f s: %.3f%% of a core\n", used,
                MillisecondsSince(start) / 1000, 100 * used / MillisecondsSince(start));
    std::printf("failed calls: %d\n", bench.Failures());

    if (HWND shownPanel = ::FindWindowW(kPanelClass, nullptr)) ::SendMessageW(shownPanel, WM_CLOSE, 0, 0);
    device.Port_Close();
    ::FreeLibrary(module);
    return bench.Failures() == 0 ? 0 : 1;
}
