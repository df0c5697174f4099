// Times the virtual printer's control interface: a control call, a restore from a status with
// 2,000 fiscal records, and a snapshot of a full fiscal memory saved and restored. Each figure is
// elapsed time beside the process's processor time (Wine counts the latter in steps of 10 ms, so
// it is read over many repetitions).
// Usage: printer_control_benchmark [folder]; the folder (default: a new temporary one) gets the
// printer's files and the snapshot.
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "BenchmarkFolders.h"
#include "ProcessorTime.h"
#include "device/DeviceFunctionTable.h"
#include "BrivantPrinterControl.h"

namespace {

template <typename Function>
Function Bound(HMODULE module, const char* name) {
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(::GetProcAddress(module, name)));
}

// Runs `step` `count` times and prints the elapsed and processor time per run; false when a run failed.
bool Measure(const char* what, int count, const char* unit, double scale, const std::function<bool()>& step) {
    const double processorBefore = ProcessSeconds(::GetCurrentProcess());
    const auto start = std::chrono::steady_clock::now();
    bool ok = true;
    for (int i = 0; i < count && ok; ++i) ok = step();
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double processor = ProcessSeconds(::GetCurrentProcess()) - processorBefore;
    std::printf("%-66s %6d runs: %9.2f %s elapsed, %9.2f %s processor per run%s\n", what, count, elapsed * scale / count, unit,
                processor * scale / count, unit, ok ? "" : "  FAILED");
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    const std::wstring library = BenchmarkFolder() + L"\\BrivantServiceLibrary.dll";
    const std::string folder = EnterRunFolder(argc, argv, "vp-control-benchmark-");
    HMODULE module = ::LoadLibraryW(library.c_str());
    if (!module) {
        std::printf("cannot load %ls\n", library.c_str());
        return 1;
    }
    const auto setFault = Bound<int32_t(__cdecl*)(int32_t, int32_t)>(module, "VP_SetFault");
    const auto setClock = Bound<int32_t(__cdecl*)(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t)>(module, "VP_SetClock");
    const auto restoreStatus = Bound<int32_t(__cdecl*)(const VpLongStatus*, const VpFiscalSummary*, const char*)>(module, "VP_RestoreStatus");
    const auto restoreRecords =
        Bound<int32_t(__cdecl*)(const VpFiscalRecord*, const uint8_t*, int32_t)>(module, "VP_RestoreFiscalRecords");
    const auto saveSnapshot = Bound<int32_t(__cdecl*)(const wchar_t*)>(module, "VP_SaveSnapshot");
    const auto restoreSnapshot = Bound<int32_t(__cdecl*)(const wchar_t*)>(module, "VP_RestoreSnapshot");
    const auto portOpen = Bound<int(__cdecl*)(const char*, int)>(module, "Port_Open");
    if (!setFault || !setClock || !restoreStatus || !restoreRecords || !saveSnapshot || !restoreSnapshot || !portOpen) {
        std::printf("the library has no control interface\n");
        return 1;
    }
    if (portOpen("COM1", 9600) != 0) return 1;
    std::printf("virtual printer control interface, %s\n", sizeof(void*) == 8 ? "x86_64" : "i686");

    bool ok = true;
    int flip = 0;
    ok &= Measure("a fault switched (VP_SetFault)", 20000, "us", 1e6, [&] { return setFault(VP_FAULT_PAPER_OUT, ++flip & 1) == VP_OK; });
    int second = 0;
    ok &= Measure("the clock set to a moment (VP_SetClock)", 20000, "us", 1e6,
                  [&] {
                      ++second;
                      return setClock(2040, 1, 1, 12, (second / 60) % 60, second % 60) == VP_OK;
                  });

    // A status with 2,000 fiscal records: 1,990 daily reports, 3 RAM clears, 7 changes of rates.
    const char* rates[7] = {"23.00", "8.00", "5.00", "0.00", "ZW", "--", "--"};
    const char* totals[7] = {"12.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00"};
    VpLongStatus status{};
    status.mode = 1;
    status.ramClears = 3;
    status.lastRecordYear = 39;
    status.lastRecordMonth = 12;
    status.lastRecordDay = 31;
    for (int i = 0; i < 7; ++i) {
        status.rateText[i] = rates[i];
        status.totalizerText[i] = totals[i];
    }
    status.receipts = 123456;
    status.cash = "1000.00";
    status.uniqueNumber = "BENCH000001";
    const VpFiscalSummary summary{2030, 1, 1, 1990, 0, 0, {}};
    ok &= Measure("a restore from a status with 2,000 records (VP_RestoreStatus)", 40, "ms", 1e3,
                  [&] { return restoreStatus(&status, &summary, "Sklep\rul. Pomiarowa 1") == VP_OK; });


    // The same memory as a program read it: the changes of rates and RAM clears on the first day,
    // then the daily reports up to the last record's day.
    std::vector<VpFiscalRecord> records(2000);
    std::vector<std::uint8_t> kinds(2000);
    const char* zero = "0.00";
    for (int i = 0; i < 2000; ++i) {
        VpFiscalRecord& record = records[static_cast<std::size_t>(i)];
        const int day = i - 10;
        kinds[static_cast<std::size_t>(i)] = i < 7 ? 11 : i < 10 ? 12 : 10;
        record = {2030, 1, 1, 8, 0, 0, i < 10 ? 1 : 3, i < 10 ? i - 6 : 0, 0, zero, {}};
        if (day >= 0) record = {2030 + day / 199, static_cast<uint8_t>(day % 199 / 17 + 1), static_cast<uint8_t>(day % 199 % 17 + 1), 21, 0, 0, 3, 0, 0, zero, {}};
        for (int letter = 0; letter < 7; ++letter) record.texts[letter] = i < 7 ? rates[letter] : zero;
    }
    records.back().month = 12;
    records.back().day = 31;
    ok &= Measure("the 2,000 records as read put in place (VP_RestoreFiscalRecords)", 40, "ms", 1e3,
                  [&] { return restoreRecords(records.data(), kinds.data(), 2000) == VP_OK; });

    const std::wstring snapshot = std::wstring(folder.begin(), folder.end()) + L"\\full.snapshot";
    ok &= Measure("a snapshot of a full fiscal memory saved (VP_SaveSnapshot)", 40, "ms", 1e3,
                  [&] { return saveSnapshot(snapshot.c_str()) == VP_OK; });
    ok &= Measure("a snapshot of a full fiscal memory restored (VP_RestoreSnapshot)", 40, "ms", 1e3,
                  [&] { return restoreSnapshot(snapshot.c_str()) == VP_OK; });
    ::FreeLibrary(module);
    return ok ? 0 : 1;
}
