// Measures the replay: (1) its own cost per call, replaying transaction ends with every part
// switched on into a library that does nothing, as the replay's whole run minus the time spent
// inside the library, per call, beside the processor time the replay's run used (which, unlike
// elapsed time, does not grow with the machine's load); (2) a trace of 10,000 calls (sales and status reads) replayed
// into the virtual printer, the whole run beside the sum of the printer's own call times; (3) the
// same trace with recorded times after a site's status read, with --no-prime and primed (the
// state restored, the clock set at every call), elapsed and processor time of the whole process.
// The first two come from the replay's own summary line (--jsonl). Usage: replay_benchmark.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "BenchmarkFolders.h"
#include "ProcessorTime.h"

namespace {

std::string Read(const std::wstring& path) {
    std::ifstream file(path.c_str(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

double Field(const std::string& summary, const char* name) {
    const auto at = summary.find(std::string("\"") + name + "\":");
    return at == std::string::npos ? -1 : std::atof(summary.c_str() + at + std::strlen(name) + 3);
}

struct Outcome {
    double elapsedUs = -1, libraryUs = -1, ownProcessorUs = -1, wallUs = -1, processorUs = -1;
    int calls = 0, diverged = -1;
};

// Runs the replay on `trace` against `library` in `folder` (the printer's home) and reads its summary.
Outcome Replay(const std::wstring& trace, const std::wstring& library, const std::wstring& folder, const std::wstring& options = L"") {
    Outcome outcome;
    ::SetEnvironmentVariableW(L"BRIVANT_VP_HOME", folder.c_str());
    const std::wstring results = folder + L"\\results.jsonl";
    std::wstring command = L"\"" + BenchmarkFolder() + L"\\BrivantReplay.exe\" " + options + L"--library \"" + library + L"\" --jsonl \"" +
                           results + L"\" \"" + trace + L"\"";
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    const HANDLE output = ::CreateFileW((folder + L"\\output.txt").c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                        &inherit, CREATE_ALWAYS, 0, nullptr);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = output;
    startup.hStdError = output;
    PROCESS_INFORMATION process{};
    LARGE_INTEGER start, end, frequency;
    ::QueryPerformanceFrequency(&frequency);
    ::QueryPerformanceCounter(&start);
    if (!::CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr, folder.c_str(),
                          &startup, &process))
        return outcome;
    ::WaitForSingleObject(process.hProcess, INFINITE);
    ::QueryPerformanceCounter(&end);
    outcome.processorUs = ProcessSeconds(process.hProcess) * 1e6;
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    ::CloseHandle(output);
    const std::string all = Read(results);
    const std::string summary = all.substr(all.rfind("{\"summary\""));
    outcome.elapsedUs = Field(summary, "elapsedUs");
    outcome.libraryUs = Field(summary, "libraryUs");
    outcome.ownProcessorUs = Field(summary, "processorUs");
    outcome.calls = static_cast<int>(Field(summary, "replayed"));
    outcome.diverged = static_cast<int>(Field(summary, "diverged"));
    outcome.wallUs = static_cast<double>(end.QuadPart - start.QuadPart) * 1e6 / static_cast<double>(frequency.QuadPart);
    return outcome;
}

std::string Values(const char* prefix, int count) {
    std::string list = "[";
    for (int i = 0; i < count; ++i) list += (i ? ",\"" : "\"") + std::string(prefix) + std::to_string(i + 1) + "\"";
    return list + "]";
}

// A transaction end with every part on: three lines, `payments` payment forms, `deposits`
// deposits taken and as many returned, a system number, a discount, an amount paid and change.
std::string FullEnd(int payments, int deposits) {
    std::string kinds = "[";
    for (int i = 0; i < payments; ++i) kinds += (i ? "," : "") + std::to_string(i % 5 + 1);
    kinds += "]";
    const std::string n = std::to_string(deposits);
    return "{\"function\":\"LBTRXEND1\",\"arguments\":{\"params\":{\"lineCount\":3,\"fixed1\":0,\"fixed2\":1,\"fixed3\":0,"
           "\"discountKind\":1,\"depositTakenCount\":" + n + ",\"depositReturnedCount\":" + n +
           ",\"hasSystemNumber\":1,\"paymentCount\":" + std::to_string(payments) +
           ",\"hasChange\":1,\"hasPaid\":1,\"paymentKinds\":" + kinds +
           ",\"registerNo\":\"Kasa 1\",\"cashier\":\"Kasjer Łukasz\",\"systemNumber\":\"SYS-0001\","
           "\"lines\":[\"Dziękujemy\",\"Zapraszamy\",\"ponownie\"],\"paymentNames\":" + Values("karta ", payments) +
           ",\"depositTakenNumbers\":" + Values("butelka ", deposits) + ",\"depositTakenQuantities\":" + Values("", deposits) +
           ",\"depositReturnedNumbers\":" + Values("skrzynka ", deposits) + ",\"depositReturnedQuantities\":" + Values("", deposits) +
           ",\"total\":{\"reserved\":0,\"text\":\"123.45\"},\"dsp\":{\"reserved\":0,\"text\":\"120.00\"},"
           "\"discountValue\":{\"reserved\":0,\"text\":\"5\"},\"paid\":{\"reserved\":0,\"text\":\"200\"},"
           "\"paymentAmounts\":" + Values("1.", payments) + ",\"change\":{\"reserved\":0,\"text\":\"10.00\"},"
           "\"depositTakenAmounts\":" + Values("0.", deposits) + ",\"depositReturnedAmounts\":" + Values("0.", deposits) +
           "}},\"result\":0}\n";
}

void WriteTrace(const std::wstring& path, const std::string& text) {
    std::ofstream(path.c_str(), std::ios::binary | std::ios::trunc) << text;
}

void Overhead(const char* name, const std::string& line, int calls) {
    const std::wstring folder = BenchmarkFolder() + L"\\run-idle";
    ::CreateDirectoryW(folder.c_str(), nullptr);
    std::string trace;
    for (int i = 0; i < calls; ++i) trace += line;
    WriteTrace(folder + L"\\trace.jsonl", trace);
    const Outcome o = Replay(folder + L"\\trace.jsonl", BenchmarkFolder() + L"\\idle\\BrivantServiceLibrary.dll", folder);
    // Elapsed time counts whatever else the machine did meanwhile; the processor time the
    // replay's own run used (start and exit left out) does not.
    const double kilobytes = static_cast<double>(line.size()) / 1024;
    std::printf("%-46s %6d calls, %6zu bytes a line: replay a call %7.1f us elapsed, %6.1f us processor time "
                "(a KB of line %5.1f / %4.1f us; library %.2f us); whole process a call %7.1f us elapsed, %6.1f us processor time%s\n",
                name, o.calls, line.size(), (o.elapsedUs - o.libraryUs) / calls, o.ownProcessorUs / calls,
                (o.elapsedUs - o.libraryUs) / calls / kilobytes, o.ownProcessorUs / calls / kilobytes, o.libraryUs / calls,
                o.wallUs / calls, o.processorUs / calls, o.diverged == 0 ? "" : "  (DIVERGED)");
}

void VirtualPrinter() {
    const std::wstring folder = BenchmarkFolder() + L"\\run-printer-" + std::to_wstring(::GetTickCount64());
    ::CreateDirectoryW(folder.c_str(), nullptr);
    std::string trace = "{\"function\":\"Port_Open\",\"arguments\":{\"portName\":\"COM1\",\"baudRate\":9600},\"result\":0}\n";
    const std::string sale =
        "{\"function\":\"LBTRSHDR\",\"arguments\":{\"lineCount\":0},\"result\":0}\n"
        "{\"function\":\"LBTRSLN\",\"arguments\":{\"params\":{\"lineNo\":1,\"discountKind\":0,\"name\":\"Chleb żytni\","
        "\"quantity\":\"2\",\"ptu\":\"A\",\"price\":\"2.50\",\"gross\":\"5.00\",\"discountValue\":\"0\"}},\"result\":0}\n"
        "{\"function\":\"LBTRSLN\",\"arguments\":{\"params\":{\"lineNo\":2,\"discountKind\":0,\"name\":\"Mleko\","
        "\"quantity\":\"1\",\"ptu\":\"B\",\"price\":\"3.20\",\"gross\":\"3.20\",\"discountValue\":\"0\"}},\"result\":0}\n"
        "{\"function\":\"LBTRXEND1\",\"arguments\":{\"params\":{\"lineCount\":0,\"fixed1\":0,\"fixed2\":1,\"fixed3\":0,"
        "\"discountKind\":0,\"depositTakenCount\":0,\"depositReturnedCount\":0,\"hasSystemNumber\":0,\"paymentCount\":1,"
        "\"hasChange\":1,\"hasPaid\":1,\"paymentKinds\":[2],\"registerNo\":\"Kasa 1\",\"cashier\":\"Jan\","
        "\"paymentNames\":[\"visa\"],\"total\":\"8.20\",\"dsp\":\"8.20\",\"paid\":\"10\",\"paymentAmounts\":[\"5.00\"],"
        "\"change\":\"6.80\"}},\"result\":0}\n"
        "{\"function\":\"GetStatus_CashRegister\",\"arguments\":{},\"result\":0,\"writtenBack\":{\"status\":"
        "{\"word0\":\"0x00000000\",\"statusWord\":\"0x00000000\"}}}\n";
    int calls = 1;
    while (calls + 5 <= 10000) {
        trace += sale;
        calls += 5;
    }
    while (calls < 10000) {
        trace += "{\"function\":\"GetStatus_CashRegister\",\"arguments\":{},\"result\":0}\n";
        ++calls;
    }
    WriteTrace(folder + L"\\trace.jsonl", trace);
    const Outcome o = Replay(folder + L"\\trace.jsonl", BenchmarkFolder() + L"\\printer\\BrivantServiceLibrary.dll", folder);
    std::printf("virtual printer, %d calls (%d diverged): replay %.0f ms, the printer's own calls %.0f ms, ratio %.3f "
                "(whole process %.0f ms)\n",
                o.calls, o.diverged, o.elapsedUs / 1000, o.libraryUs / 1000, o.elapsedUs / o.libraryUs, o.wallUs / 1000);

    // The same calls as the tracer writes them, each at its moment, after a status read of a site
    // printer with 100 daily reports: primed (the state, then the clock at every call) and not.
    std::string timed;
    int second = 0;
    std::size_t from = 0;
    const auto stamp = [&] {
        char time[48];
        std::snprintf(time, sizeof time, "{\"time\":\"2031-05-04T%02d:%02d:%02d.000\",", 8 + second / 3600, second / 60 % 60, second % 60);
        ++second;
        return std::string(time);
    };
    std::string status = "{\"function\":\"LBFSTRQ\",\"arguments\":{},\"result\":0,\"writtenBack\":{\"status\":{\"prevSeqError\":0,"
                         "\"mode\":1,\"transactionActive\":0,\"trf\":0,\"unread\":0,\"ramClears\":1,\"lastRecordYear\":31,"
                         "\"lastRecordMonth\":5,\"lastRecordDay\":3";
    const char* rates[7] = {"23.00", "8.00", "5.00", "0.00", "ZW", "--", "--"};
    for (int i = 0; i < 7; ++i) status += ",\"rateText" + std::string(1, static_cast<char>('A' + i)) + "\":\"" + rates[i] + "\"";
    status += ",\"receipts\":400";
    for (int i = 0; i < 7; ++i) status += ",\"totalizerText" + std::string(1, static_cast<char>('A' + i)) + "\":\"0.00\"";
    status += ",\"cash\":\"100.00\",\"uniqueNumber\":\"SITE0000001\"}}}\n";
    std::string summary = "{\"function\":\"LBFSTRQ24\",\"arguments\":{},\"result\":0,\"writtenBack\":{\"summary\":{"
                          "\"fiscalizationYear\":2030,\"fiscalizationMonth\":1,\"fiscalizationDay\":2,\"dailyRecords\":100,"
                          "\"freeRecords\":1890,\"blockedGoods\":0}}}\n";
    for (std::size_t to; (to = trace.find('\n', from)) != std::string::npos; from = to + 1) {
        timed += stamp() + trace.substr(from + 1, to - from - 1) + "\n";
        if (from == 0) timed += stamp() + status.substr(1) + stamp() + summary.substr(1);
    }
    const std::wstring primedFolder = folder + L"-primed", plainFolder = folder + L"-plain";
    ::CreateDirectoryW(primedFolder.c_str(), nullptr);
    ::CreateDirectoryW(plainFolder.c_str(), nullptr);
    WriteTrace(folder + L"\\timed.jsonl", timed);
    const Outcome plain = Replay(folder + L"\\timed.jsonl", BenchmarkFolder() + L"\\printer\\BrivantServiceLibrary.dll", plainFolder, L"--no-prime ");
    const Outcome primed = Replay(folder + L"\\timed.jsonl", BenchmarkFolder() + L"\\printer\\BrivantServiceLibrary.dll", primedFolder);
    std::printf("the same %d calls timed, after a site's status: --no-prime %.0f ms (processor %.0f ms), primed with the clock "
                "at every call %.0f ms (processor %.0f ms): %.3fx (%d and %d diverged)\n",
                primed.calls, plain.wallUs / 1000, plain.processorUs / 1000, primed.wallUs / 1000, primed.processorUs / 1000,
                primed.wallUs / plain.wallUs, plain.diverged, primed.diverged);
}

}  // namespace

int main() {
    // Enough calls that the processor time, which Wine counts in steps of 10 ms, is some 20 steps or more.
    Overhead("LBTRSHDR (one number)", "{\"function\":\"LBTRSHDR\",\"arguments\":{\"lineCount\":0},\"result\":0}\n", 50000);
    Overhead("LBTRXEND1, every part on (2 payments, 1 deposit)", FullEnd(2, 1), 20000);
    Overhead("LBTRXEND1, 5 payments, 3 deposits each way", FullEnd(5, 3), 20000);
    Overhead("LBTRXEND1, the most: 5 payments, 255+255", FullEnd(5, 255), 2000);
    VirtualPrinter();
    return 0;
}
