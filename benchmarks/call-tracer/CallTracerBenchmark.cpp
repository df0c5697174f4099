// Measures the tracer's cost per call: each call is timed straight into a library that only
// notes it, and through the tracer (logging to its two files) in front of a copy of that
// library. Prints the elapsed time and the processor time of the whole process (the tracer's
// writer thread included) per call: on a loaded machine the elapsed time mostly counts the
// time other processes had the processor. Usage: call_tracer_benchmark [calls per function].
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "BenchmarkFolders.h"
#include "ProcessorTime.h"
#include "device/DeviceFunctionTable.h"
#include "support/SampleRecords.h"

namespace {

struct Library {
    HMODULE module = nullptr;
    DeviceFunctionTable table;
    explicit Library(const std::wstring& path) : module(::LoadLibraryW(path.c_str())) {
        if (module) BindDeviceExports(module, table);
    }
    ~Library() {
        if (module) ::FreeLibrary(module);
    }
};

double ProcessorMicroseconds() { return ProcessSeconds(::GetCurrentProcess()) * 1e6; }

struct Cost {
    double elapsed;     // microseconds per call
    double processor;   // microseconds per call
};

Cost MeasurePerCall(int calls, const std::function<void()>& call) {
    call();   // the first call loads and opens what the rest reuse
    ::Sleep(100);
    const double processorStart = ProcessorMicroseconds();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < calls; ++i) call();
    const double elapsed = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    ::Sleep(100);   // the writer thread writes what is queued: its processor time counts too
    return {elapsed / calls, (ProcessorMicroseconds() - processorStart) / calls};
}

}  // namespace

int main(int argc, char** argv) {
    const int calls = argc > 1 ? std::atoi(argv[1]) : 20000;
    const Library direct(BenchmarkFolder() + L"\\direct\\BrivantServiceLibrary.dll");
    const Library traced(BenchmarkFolder() + L"\\traced\\BrivantServiceLibrary.dll");
    if (!direct.module || !traced.module) {
        std::printf("cannot load the libraries beside the benchmark\n");
        return 1;
    }
    // Fresh logs for the run, so that the figure does not depend on what earlier runs left.
    ::DeleteFileW((BenchmarkFolder() + L"\\traced\\CallTrace.log").c_str());
    ::DeleteFileW((BenchmarkFolder() + L"\\traced\\CallTrace.jsonl").c_str());

    DefaultLine line;
    DefaultEnd end;
    LBSENDCK_PARAMS clock{};
    using Unknown = int(__cdecl*)(int, double, int, double, int, int, double);

    struct Case {
        const char* name;
        std::function<void(const DeviceFunctionTable&)> call;
    };
    const Case cases[] = {
        {"LBTRSHDR (one number)", [](const DeviceFunctionTable& d) { d.LBTRSHDR(0); }},
        {"LBTRSLN (a sales line)", [&](const DeviceFunctionTable& d) { d.LBTRSLN(&line.record); }},
        {"LBTRXEND1 (lists of payments)", [&](const DeviceFunctionTable& d) { d.LBTRXEND1(&end.record); }},
        {"LBSENDCK (record written back)", [&](const DeviceFunctionTable& d) { d.LBSENDCK(&clock); }},
        {"LBFEED (forwarding stub)",
         [](const DeviceFunctionTable& d) { reinterpret_cast<Unknown>(reinterpret_cast<void (*)()>(d.LBFEED))(1, 0.5, 2, 0.25, 3, 4, 0.125); }},
    };
    std::printf("%d calls per function; microseconds per call, elapsed and processor time\n", calls);
    std::printf("%-32s %9s %9s %9s   %9s %9s %9s\n", "function", "direct", "traced", "added", "direct", "traced",
                "added");
    for (const Case& c : cases) {
        const Cost plain = MeasurePerCall(calls, [&] { c.call(direct.table); });
        const Cost withTracer = MeasurePerCall(calls, [&] { c.call(traced.table); });
        std::printf("%-32s %9.2f %9.2f %9.2f   %9.2f %9.2f %9.2f\n", c.name, plain.elapsed, withTracer.elapsed,
                    withTracer.elapsed - plain.elapsed, plain.processor, withTracer.processor,
                    withTracer.processor - plain.processor);
    }
    return 0;
}
