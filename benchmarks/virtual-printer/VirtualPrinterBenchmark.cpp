// Runs default sales and a burst of calls through the virtual printer and prints the times.
// Usage: virtual_printer_benchmark [folder]; the folder (default: a new temporary one) gets the
// ini, the state and the paper roll of the run.
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "BenchmarkFolders.h"
#include "device/DeviceFunctionTable.h"
#include "device/SequenceMailslot.h"
#include "support/SampleRecords.h"

namespace {

// The steady clock never runs backwards, so a change of the system time cannot distort a figure.
double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    const std::wstring library = BenchmarkFolder() + L"\\BrivantServiceLibrary.dll";
    // This changes the working folder, so it comes before the library is loaded and the port
    // opened.
    const std::string folder = EnterRunFolder(argc, argv, "vp-benchmark-");

    HMODULE module = ::LoadLibraryW(library.c_str());
    if (!module) {
        std::printf("cannot load %ls\n", library.c_str());
        return 1;
    }
    DeviceFunctionTable device;
    // A value here is the name of an export that was not found; it is printed by length, so it
    // needs no terminating zero.
    if (const auto missing = BindDeviceExports(module, device)) {
        std::printf("the library lacks %.*s\n", static_cast<int>(missing->size()), missing->data());
        return 1;
    }
    if (device.Port_Open("COM1", 9600) != 0) return 1;

    DefaultLine line;
    DefaultEnd end;

    constexpr int kSales = 200;
    auto start = std::chrono::steady_clock::now();
    // Counts failed calls, not sales: each sale can add up to 3, so 200 sales can give 600.
    int failures = 0;
    for (int i = 0; i < kSales; ++i) {
        failures += device.LBTRSHDR(0) != 0;
        failures += device.LBTRSLN(&line.record) != 0;
        failures += device.LBTRXEND1(&end.record) != 0;
    }
    const double sales = MillisecondsSince(start);
    std::printf("default sales: %d in %.1f ms, %.3f ms per sale (start, line, end; state saved each time), %d failures\n",
                kSales, sales, sales / kSales, failures);

    // Nothing here reads this slot, so messages sent to it stay queued. It has to exist before the
    // calls are timed and stay open until they are done.
    HANDLE slot = ::CreateMailslotW(kMailslotName, 0, 0, nullptr);
    constexpr int kCalls = 10000;
    LBSENDCK_PARAMS clock{};
    start = std::chrono::steady_clock::now();
    for (int i = 0; i < kCalls; ++i) device.LBSENDCK(&clock);
    const double calls = MillisecondsSince(start);
    std::printf("clock reads with an unread mailslot: %d in %.1f ms, %.4f ms per call\n", kCalls, calls, calls / kCalls);

    device.Port_Close();
    // Restarted after Port_Close, so that the figure covers the unload alone. No call through the
    // device table may follow, as its functions lie in the library.
    start = std::chrono::steady_clock::now();
    ::FreeLibrary(module);
    std::printf("FreeLibrary: %.2f ms\n", MillisecondsSince(start));
    if (slot != INVALID_HANDLE_VALUE) ::CloseHandle(slot);
    std::printf("paper roll: %s\\Wydruk.txt\n", folder.c_str());
    return 0;
}
