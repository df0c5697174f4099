// From the field to the desk: the program's own calls, traced in front of one virtual printer,
// replayed into a second printer that started the same. Every call must match, and the two
// printers must end with the same roll, traffic log, RAM and fiscal memory, times aside.
#include <windows.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "BrivantPrinterControl.h"
#include "ReplayRun.h"
#include "device/DeviceFunctionTable.h"
#include "resources/resource.h"
#include "support/DemoAppSeam.h"
#include "support/VirtualPrinterFixture.h"

namespace {

const wchar_t* const kPrinterFiles[] = {L"BrivantServiceLibrary.ini", L"BrivantServiceLibrary.state",
                                        L"BrivantServiceLibrary.fiscal", L"Wydruk.txt", L"TxRx.log"};

std::uintmax_t SizeOf(const std::wstring& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    return error ? 0 : size;
}

// The trace lines that a file got since it was `start` bytes long.
std::string Since(const std::wstring& path, std::uintmax_t start) { return ReadFile(path).substr(static_cast<std::size_t>(start)); }

// Dates, times and what is computed over them (a sequence's check code, a fiscal record's
// CRC, the state file's closing CRC) differ between two runs; everything else must not.
std::string TimesAside(std::string text) {
    static const std::regex kMoments(R"(\d{4}-\d{2}-\d{2}|\d{2}:\d{2}(:\d{2}(\.\d+)?)?|\d{4}( \d{1,2}){5})");
    static const std::regex kCheckCodes(R"(#[0-9A-F]{2}\b|\*[0-9A-F]{8}$|^end=[0-9A-F]{8}$)");
    return std::regex_replace(std::regex_replace(text, kMoments, "<time>"), kCheckCodes, "<check>");
}

// The arguments of each call in a trace, with the addresses of the caller's buffers left out.
std::vector<std::string> CallArguments(const std::string& trace) {
    static const std::regex kAddress(R"("address":"0x[0-9A-F]+")");
    std::vector<std::string> calls;
    for (const std::string& line : Lines(trace)) {
        const auto from = line.find("\"function\":");
        if (from == std::string::npos) continue;
        auto to = line.find(",\"writtenBack\":");
        if (to == std::string::npos) to = line.find(",\"result\":");
        calls.push_back(std::regex_replace(line.substr(from, to - from), kAddress, "\"address\":\"…\""));
    }
    return calls;
}

class RoundTripTest : public VirtualPrinterFixture {
protected:
    // Both printers start as one fresh printer: the same unique number and fiscalization.
    void BeforeStart(const std::wstring& folder) override {
        home = folder;
        replayed = NewFolder(L"replay-desk");
        if (older) {
            ASSERT_TRUE(::WritePrivateProfileStringW(L"VirtualPrinter", L"CommandSet", L"older",
                                                     (folder + L"\\BrivantServiceLibrary.ini").c_str()));
        }
        WriteFile(folder + L"\\fresh.jsonl",
                  "{\"function\":\"Port_Open\",\"arguments\":{\"portName\":\"COM1\",\"baudRate\":9600},\"result\":0}\n"
                  "{\"function\":\"Port_Close\",\"arguments\":{}}\n");
        const ReplayRun fresh = RunReplay(L"--library \"" + TestFolder() + L"\\printer\\BrivantServiceLibrary.dll\" fresh.jsonl", folder);
        ASSERT_EQ(fresh.exitCode, 0u) << fresh.output;
        ::DeleteFileW((folder + L"\\fresh.jsonl").c_str());
        CopyPrinter(folder, replayed);
        traceStart = SizeOf(TestFolder() + L"\\CallTrace.jsonl");
    }

    static void CopyPrinter(const std::wstring& from, const std::wstring& to) {
        for (const wchar_t* file : kPrinterFiles)
            if (std::filesystem::exists(from + L"\\" + file))
                std::filesystem::copy_file(from + L"\\" + file, to + L"\\" + file, std::filesystem::copy_options::overwrite_existing);
    }

    // The program's calls so far, as a trace in the desk printer's folder.
    std::string TakeTrace() {
        const std::string trace = Since(TestFolder() + L"\\CallTrace.jsonl", traceStart);
        WriteFile(replayed + L"\\CallTrace.jsonl", trace);
        return trace;
    }

    // Replays the trace into the desk printer, through a tracer of its own; returns what that
    // tracer saw.
    std::string ReplayAtTheDesk(ReplayRun& run) {
        const std::wstring retraced = TestFolder() + L"\\retraced\\CallTrace.jsonl";
        const std::uintmax_t start = SizeOf(retraced);
        run = RunReplay(L"--library \"" + TestFolder() + L"\\retraced\\BrivantServiceLibrary.dll\" --jsonl results.jsonl CallTrace.jsonl",
                        replayed);
        return Since(retraced, start);
    }

    void ExpectSamePrinters() {
        for (const wchar_t* file : kPrinterFiles) {
            SCOPED_TRACE(std::filesystem::path(file).string());
            const std::string field = ReadFile(home + L"\\" + file), desk = ReadFile(replayed + L"\\" + file);
            ASSERT_FALSE(field.empty());
            const std::vector<std::string> a = Lines(field), b = Lines(desk);
            ASSERT_EQ(a.size(), b.size()) << "field:\n" << field << "\ndesk:\n" << desk;
            for (std::size_t i = 0; i < a.size(); ++i) {
                EXPECT_EQ(TimesAside(a[i]), TimesAside(b[i])) << "line " << i + 1;
            }
        }
    }

    bool older = false;
    std::wstring home, replayed;
    std::uintmax_t traceStart = 0;
};

TEST_F(RoundTripTest, ASaleTheReportsTheStatusAndTheFiscalMemoryReplayIntoTheSamePrinter) {
    ASSERT_NO_FATAL_FAILURE(SellReportAndReadStatus());   // the refused second end replays too
    const HWND reader = Open(IDM_FISCAL_MEMORY);
    ASSERT_NE(reader, nullptr);
    Click(reader, IDC_LBFSTRQ_READ);

    const std::string trace = TakeTrace();
    for (const char* function : {"Port_LoggingStart", "Port_Open", "LBTRSLN", "LBTRXEND1", "LBDAYREP", "LBFSKREP_R",
                                 "LBCSHREP2", "LBFSTRQ", "LBFSTRQ24", "LBFSTRQ26", "LBFSTRQ27"})
        EXPECT_NE(trace.find(std::string("\"function\":\"") + function + "\""), std::string::npos) << function << "\n" << trace;

    ReplayRun run;
    const std::string retraced = ReplayAtTheDesk(run);
    EXPECT_EQ(run.exitCode, 0u) << run.output;
    const std::size_t calls = CallArguments(trace).size();
    EXPECT_NE(run.output.find("Replayed " + std::to_string(calls) + " calls: " + std::to_string(calls) +
                              " matched, 0 diverged; 0 skipped."), std::string::npos) << run.output;
    // The library at the desk got what the program gave the library in the field.
    EXPECT_EQ(CallArguments(retraced), CallArguments(trace));
    ExpectSamePrinters();
}

TEST_F(RoundTripTest, TheSameTraceIntoAPrinterWithoutPaperReportsWhereItFirstDiffers) {
    StartReceiptWithDefaultLine();
    const HWND end = Open(IDM_TRANSACTION_END);
    ASSERT_NE(end, nullptr);
    Click(end, IDC_LBTRXEND1_SEND);
    Command(IDM_DAILY_REPORT);
    const std::vector<std::string> lines = Lines(TakeTrace());
    ASSERT_TRUE(::WritePrivateProfileStringW(L"Faults", L"PaperOut", L"1", (replayed + L"\\BrivantServiceLibrary.ini").c_str()));
    const auto lineOf = [&](const char* function) {
        std::size_t line = 0;
        while (line < lines.size() && lines[line].find(std::string("\"function\":\"") + function + "\"") == std::string::npos) ++line;
        return std::to_string(line + 1);
    };
    const std::wstring library = L"--library \"" + TestFolder() + L"\\printer\\BrivantServiceLibrary.dll\" ";

    // The printer says at once that its paper is out (the status word the program reads at
    // start-up), then refuses the first printout; everything else it still answers as before.
    const ReplayRun all = RunReplay(library + L"CallTrace.jsonl", replayed);
    EXPECT_EQ(all.exitCode, 1u) << all.output;
    // The desk printer is first made the site's, from the status the program read at start-up.
    const std::vector<std::string> reported = Lines(all.output);
    ASSERT_GE(reported.size(), 3u) << all.output;
    EXPECT_EQ(reported[0], "The printer was made the site's from the status read at line " + lineOf("LBFSTRQ") + ".");
    EXPECT_EQ(reported[1], "line " + lineOf("GetStatus_CashRegister") +
                               "  GetStatus_CashRegister  status.statusWord: recorded \"0x00000000\", now \"0x00000001\"");
    EXPECT_EQ(reported[2], "line " + lineOf("LBTRSHDR") + "  LBTRSHDR  result: recorded 0, now -8");

    const ReplayRun first = RunReplay(library + L"--stop-at-first CallTrace.jsonl", replayed);
    EXPECT_EQ(first.exitCode, 1u) << first.output;
    EXPECT_EQ(Lines(first.output), (std::vector<std::string>{reported[0], reported[1], "Stopped at the first divergence.",
                                                             "Replayed 4 calls: 3 matched, 1 diverged; 0 skipped."}));
}

// The program's fiscal memory reader, whose printer stops answering after the first record:
// the read that fails leaves the first record in the program's buffers, and the replay, told
// where the printer broke, compares that read as it happened.
namespace second_read_unanswered {
device::LBFSTRQ27Fn g_read = nullptr;
int g_reads = 0;

using SetFaultFn = std::int32_t(__cdecl*)(std::int32_t fault, std::int32_t value);
SetFaultFn PrinterFaultSetter() {
    const HMODULE printer = ::GetModuleHandleW(L"BrivantServiceLibrary.real.dll");
    return printer ? reinterpret_cast<SetFaultFn>(reinterpret_cast<void*>(::GetProcAddress(printer, "VP_SetFault"))) : nullptr;
}

int __cdecl Read(LBFSTRQ27_PARAMS* record, std::uint8_t* recordType) {
    const int result = g_read(record, recordType);
    if (++g_reads == 1) PrinterFaultSetter()(VP_FAULT_NO_ANSWER, 1);
    return result;
}
}  // namespace second_read_unanswered

TEST_F(RoundTripTest, AFiscalMemoryReadThatFailsPartWayReplaysAsItHappened) {
    namespace fault = second_read_unanswered;
    ASSERT_NO_FATAL_FAILURE(SellReportAndReadStatus());
    ASSERT_NE(fault::PrinterFaultSetter(), nullptr);
    DeviceFunctionTable& device = DemoAppSeam::Device(app);
    fault::g_read = device.LBFSTRQ27;
    fault::g_reads = 0;
    device.LBFSTRQ27 = &fault::Read;
    const HWND reader = Open(IDM_FISCAL_MEMORY);
    ASSERT_NE(reader, nullptr);
    Click(reader, IDC_LBFSTRQ_READ);
    device.LBFSTRQ27 = fault::g_read;
    ASSERT_EQ(fault::PrinterFaultSetter()(VP_FAULT_NO_ANSWER, 0), VP_OK);
    ASSERT_EQ(fault::g_reads, 2);

    // Where the printer broke, as a script says it: between the two reads.
    std::string trace;
    int reads = 0;
    for (const std::string& line : Lines(TakeTrace())) {
        const bool read = line.find("\"function\":\"LBFSTRQ27\"") != std::string::npos;
        if (read && ++reads == 2) {
            EXPECT_NE(line.find("\"result\":-3"), std::string::npos) << line;
            trace += "{\"printer\":{\"noAnswer\":true}}\n" + line + "\n{\"printer\":{\"noAnswer\":false}}\n";
        } else {
            trace += line + "\n";
        }
    }
    ASSERT_EQ(reads, 2);
    WriteFile(replayed + L"\\CallTrace.jsonl", trace);
    // The desk printer started as the site's, so it needs no priming.
    const ReplayRun run =
        RunReplay(L"--no-prime --library \"" + TestFolder() + L"\\printer\\BrivantServiceLibrary.dll\" CallTrace.jsonl", replayed);
    EXPECT_EQ(run.exitCode, 0u) << run.output;
    EXPECT_NE(run.output.find(" 0 diverged"), std::string::npos) << run.output;
    ExpectSamePrinters();
}

class OlderRoundTripTest : public RoundTripTest {
protected:
    OlderRoundTripTest() { older = true; }
};

TEST_F(OlderRoundTripTest, ASaleOnTheOlderCommandSetReplaysIntoTheSamePrinter) {
    ASSERT_EQ(DemoAppSeam::CommandSetFlag(app), 0);
    StartReceiptWithDefaultLine();
    const HWND end = Open(IDM_TRANSACTION_END);
    ASSERT_NE(end, nullptr);
    Click(end, IDC_LBTRXEND_SEND);
    Click(end, IDC_LBTRXEND_CANCEL_TRANSACTION);   // refused: nothing to cancel

    const std::string trace = TakeTrace();
    for (const char* function : {"O_LBFSTRQ", "O_LBTRSLN", "O_LBTRXEND", "O_LBTREXIT"})
        EXPECT_NE(trace.find(std::string("\"function\":\"") + function + "\""), std::string::npos) << function;
    ReplayRun run;
    const std::string retraced = ReplayAtTheDesk(run);
    EXPECT_EQ(run.exitCode, 0u) << run.output;
    EXPECT_EQ(CallArguments(retraced), CallArguments(trace));
    ExpectSamePrinters();
}

}  // namespace
