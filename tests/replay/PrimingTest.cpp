// The desk printer becomes the site's: a trace made at a virtual printer with a history replays
// into a fresh one, a trace across midnight meets midnight at the desk, and a printer that cannot
// be made the site's differs only as another printer.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ReplayRun.h"

namespace {

constexpr char kSale[] =
    R"({"function":"LBTRSHDR","arguments":{"lineCount":0},"result":0}
{"function":"LBTRSLN","arguments":{"params":{"lineNo":1,"discountKind":0,"name":"Chleb","quantity":"2","ptu":"A","price":"2.50","gross":"5.00","discountValue":"0"}},"result":0}
{"function":"LBTRXEND1","arguments":{"params":{"lineCount":0,"fixed1":0,"fixed2":1,"fixed3":0,"discountKind":0,"depositTakenCount":0,"depositReturnedCount":0,"hasSystemNumber":0,"paymentCount":0,"hasChange":0,"hasPaid":0,"registerNo":"Kasa 1","cashier":"Anna","total":"5.00","dsp":"5.00"}},"result":0}
)";
constexpr char kOpen[] = R"({"function":"Port_Open","arguments":{"portName":"COM1","baudRate":9600},"result":0})"
                         "\n";
constexpr char kClose[] = R"({"function":"Port_Close","arguments":{}})"
                          "\n";
constexpr char kDailyReport[] =
    R"({"function":"LBDAYREP","arguments":{"params":{"dateFlag":0,"year":0,"month":0,"day":0,"registerNo":"Kasa 1","cashier":"Anna"}},"result":0})"
    "\n";
constexpr char kReads[] = R"({"function":"LBFSTRQ","arguments":{}}
{"function":"LBFSTRQ24","arguments":{}}
{"function":"LBSENDCK","arguments":{}}
)";
// The whole fiscal memory, from its first record on; the reads past the end mark read it again.
constexpr char kMemoryRead[] = R"({"function":"LBFSTRQ26","arguments":{"recordNumber":0}}
{"function":"LBFSTRQ27","arguments":{}}
{"function":"LBFSTRQ27","arguments":{}}
{"function":"LBFSTRQ27","arguments":{}}
{"function":"LBFSTRQ27","arguments":{}}
{"function":"LBFSTRQ27","arguments":{}}
{"function":"LBFSTRQ27","arguments":{}}
)";

std::wstring Printer() { return L"--library \"" + TestFolder() + L"\\printer\\BrivantServiceLibrary.dll\" "; }
std::wstring Tracer() { return L"--library \"" + TestFolder() + L"\\BrivantServiceLibrary.dll\" "; }
std::wstring Retraced() { return L"--library \"" + TestFolder() + L"\\retraced\\BrivantServiceLibrary.dll\" "; }

std::uintmax_t SizeOf(const std::wstring& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    return error ? 0 : size;
}

class PrimingTest : public testing::Test {
protected:
    void SetUp() override {
        site = NewFolder(L"prime-site");
        desk = NewFolder(L"prime-desk");
    }
    // Runs a script in `folder`, the printer's home there.
    ReplayRun Script(const std::wstring& library, const std::wstring& folder, const std::string& lines, const std::wstring& options = L"") {
        WriteFile(folder + L"\\script.jsonl", lines);
        return RunReplay(library + options + L" script.jsonl", folder);
    }
    // A session at the site, traced: what the tracer wrote.
    std::string TraceAtTheSite(const std::string& lines) {
        const std::wstring trace = TestFolder() + L"\\CallTrace.jsonl";
        const std::uintmax_t start = SizeOf(trace);
        const ReplayRun run = Script(Tracer(), site, lines);
        EXPECT_EQ(run.exitCode, 0u) << run.output;
        return ReadFile(trace).substr(static_cast<std::size_t>(start));
    }
    // The field as the printer wrote it back at its first read (the arguments hold the buffer as it was before).
    std::string StatusField(const std::string& trace, const std::string& field) {
        const auto written = trace.find("\"writtenBack\":{\"status\"");
        if (written == std::string::npos) return std::string();
        const auto at = trace.find("\"" + field + "\":", written);
        return at == std::string::npos ? std::string() : trace.substr(at, trace.find_first_of(",}", at) - at);
    }

    std::wstring site, desk;
};

TEST_F(PrimingTest, ASessionAtAPrinterWithAHistoryReplaysIntoAFreshPrinterAsThatPrinter) {
    // The site's history: receipts and two daily reports, then the traced session.
    ASSERT_EQ(Script(Printer(), site, std::string(kOpen) + kSale + kSale + kDailyReport + kSale + kDailyReport + kSale + kClose).exitCode, 0u);
    const std::string trace = TraceAtTheSite(std::string(kOpen) + kReads + kMemoryRead + kSale + kReads + kMemoryRead + kClose);
    ASSERT_NE(StatusField(trace, "receipts"), "\"receipts\":0") << trace;
    WriteFile(desk + L"\\CallTrace.jsonl", trace);

    // Its fiscal memory too, record for record, as the program read it: read again, it matches.
    const ReplayRun replayed = RunReplay(Printer() + L"CallTrace.jsonl", desk);
    EXPECT_EQ(replayed.exitCode, 0u) << replayed.output;
    EXPECT_NE(replayed.output.find("The printer was made the site's from the status read at line 3 and the fiscal memory read at lines 7 to 9."),
              std::string::npos) << replayed.output;
    // The desk printed the site's fifth receipt, under the site printer's unique number.
    const std::string roll = ReadFile(desk + L"\\Wydruk.txt");
    EXPECT_NE(roll.find("nr 5"), std::string::npos) << roll;
    std::string uniqueNumber = StatusField(trace, "uniqueNumber");   // "uniqueNumber":"…"
    ASSERT_GT(uniqueNumber.size(), 17u) << trace;
    uniqueNumber = uniqueNumber.substr(16, uniqueNumber.size() - 17);
    EXPECT_NE(roll.find(uniqueNumber), std::string::npos) << uniqueNumber << "\n" << roll;

    // Without priming the desk printer is another one: its unique number and counters differ,
    // which counts only with --strict.
    const std::wstring other = NewFolder(L"prime-other");
    WriteFile(other + L"\\CallTrace.jsonl", trace);
    const ReplayRun unprimed = RunReplay(Printer() + L"--no-prime CallTrace.jsonl", other);
    EXPECT_EQ(unprimed.exitCode, 0u) << unprimed.output;
    EXPECT_NE(unprimed.output.find("status.uniqueNumber: recorded"), std::string::npos) << unprimed.output;
    EXPECT_NE(unprimed.output.find("(another printer)"), std::string::npos) << unprimed.output;
    EXPECT_NE(unprimed.output.find("differ only where another printer differs"), std::string::npos) << unprimed.output;
    EXPECT_EQ(RunReplay(Printer() + L"--no-prime --strict CallTrace.jsonl", other).exitCode, 1u);
}

TEST_F(PrimingTest, ALibraryWithoutTheInterfaceIsAnotherPrinter) {
    const std::string trace = TraceAtTheSite(std::string(kOpen) + kReads + kSale + kReads + kClose);
    WriteFile(desk + L"\\CallTrace.jsonl", trace);
    // The tracer in front of a virtual printer offers the 53 alone, as a real device library does.
    const ReplayRun run = RunReplay(Retraced() + L"CallTrace.jsonl", desk);
    EXPECT_EQ(run.exitCode, 0u) << run.output;
    EXPECT_EQ(run.output.find("made the site's"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("LBFSTRQ  status.uniqueNumber: recorded"), std::string::npos) << run.output;
    EXPECT_EQ(RunReplay(Retraced() + L"--strict CallTrace.jsonl", desk).exitCode, 1u);
}

TEST_F(PrimingTest, ATraceAcrossMidnightMeetsMidnightAtAnyHour) {
    const std::vector<std::string> lines = {
        R"({"time":"2031-12-31T23:59:58.000","function":"Port_Open","arguments":{"portName":"COM1","baudRate":9600},"result":0})",
        R"({"time":"2031-12-31T23:59:58.100","function":"LBTRSHDR","arguments":{"lineCount":0},"result":0})",
        R"({"time":"2031-12-31T23:59:58.200","function":"LBTRSLN","arguments":{"params":{"lineNo":1,"discountKind":0,"name":"Chleb","quantity":"2","ptu":"A","price":"2.50","gross":"5.00","discountValue":"0"}},"result":0})",
        R"({"time":"2031-12-31T23:59:58.300","function":"LBTRXEND1","arguments":{"params":{"lineCount":0,"fixed1":0,"fixed2":1,"fixed3":0,"discountKind":0,"depositTakenCount":0,"depositReturnedCount":0,"hasSystemNumber":0,"paymentCount":0,"hasChange":0,"hasPaid":0,"registerNo":"Kasa 1","cashier":"Anna","total":"5.00","dsp":"5.00"}},"result":0})",
        R"({"time":"2032-01-01T00:00:01.000","function":"LBTRSHDR","arguments":{"lineCount":0},"result":-24})",
        R"({"time":"2032-01-01T00:00:02.000","function":"LBDAYREP","arguments":{"params":{"dateFlag":0,"year":0,"month":0,"day":0,"registerNo":"Kasa 1","cashier":"Anna"}},"result":0})",
        R"({"time":"2032-01-01T00:00:03.000","function":"LBTRSHDR","arguments":{"lineCount":0},"result":0})",
        R"({"time":"2032-01-01T00:00:04.000","function":"LBTREXITCAN","arguments":{"registerNo":"Kasa 1","cashier":"Anna"},"result":0})",
    };
    std::string trace;
    for (const std::string& line : lines) trace += line + "\n";
    const ReplayRun run = Script(Printer(), desk, trace);
    EXPECT_EQ(run.exitCode, 0u) << run.output;
    EXPECT_NE(ReadFile(desk + L"\\Wydruk.txt").find("2031-12-31"), std::string::npos);

    // Left at the desk's own clock the receipt after midnight is not refused.
    const std::wstring now = NewFolder(L"prime-now");
    const ReplayRun left = Script(Printer(), now, trace, L"--clock now ");
    EXPECT_EQ(left.exitCode, 1u) << left.output;
    EXPECT_NE(left.output.find("line 5  LBTRSHDR  result: recorded -24, now 0"), std::string::npos) << left.output;
}

TEST_F(PrimingTest, AScriptBreaksThePaperBeforeALineAndMendsIt) {
    const std::string script = std::string(kOpen) +
        R"({"function":"LBTRSHDR","arguments":{"lineCount":0},"result":0}
{"printer":{"paperOut":true}}
{"function":"LBTRSLN","arguments":{"params":{"lineNo":1,"discountKind":0,"name":"Chleb","quantity":"2","ptu":"A","price":"2.50","gross":"5.00","discountValue":"0"}},"result":-8}
{"printer":{"paperOut":false}}
{"function":"LBTRSLN","arguments":{"params":{"lineNo":1,"discountKind":0,"name":"Chleb","quantity":"2","ptu":"A","price":"2.50","gross":"5.00","discountValue":"0"}},"result":0}
{"function":"LBTRXEND1","arguments":{"params":{"lineCount":0,"fixed1":0,"fixed2":1,"fixed3":0,"discountKind":0,"depositTakenCount":0,"depositReturnedCount":0,"hasSystemNumber":0,"paymentCount":0,"hasChange":0,"hasPaid":0,"registerNo":"Kasa 1","cashier":"Anna","total":"5.00","dsp":"5.00"}},"result":0}
)" + kClose;
    const ReplayRun run = Script(Printer(), desk, script, L"--junit report.xml ");
    EXPECT_EQ(run.exitCode, 0u) << run.output;
    const std::string roll = ReadFile(desk + L"\\Wydruk.txt");
    EXPECT_NE(roll.find("PARAGON FISKALNY"), std::string::npos) << roll;
    EXPECT_NE(roll.find("Chleb"), std::string::npos) << roll;
    EXPECT_NE(roll.find("5.00"), std::string::npos) << roll;
    // The refused line was expected: the CI report has a case for each call and no failure.
    const std::string report = ReadFile(desk + L"\\report.xml");
    EXPECT_NE(report.find("<testcase"), std::string::npos) << report;
    EXPECT_EQ(report.find("<failure"), std::string::npos) << report;
    EXPECT_EQ(report.find("<error"), std::string::npos) << report;
}

TEST_F(PrimingTest, ABadDirectiveOrOneThePrinterCannotTakeIsBadInputNamedByItsLine) {
    const std::string sale = std::string(kOpen) + R"({"function":"LBTRSHDR","arguments":{"lineCount":0},"result":0})" "\n";
    const struct {
        const char* directive;
        const char* error;
    } cases[] = {
        {R"({"printer":{"paperOut":1}})", "line 3  printer  refused: printer.paperOut: expected true or false"},
        {R"({"printer":{"smoke":true}})", "line 3  printer  refused: printer.smoke: unknown"},
        {R"({"printer":{"lineDelayMs":20000,"coverOpen":"yes"}})",
         "line 3  printer  refused: printer.lineDelayMs: expected milliseconds from 0 to 10000; printer.coverOpen: expected true or false"},
        {R"({"printer":[]})", "line 3  printer  refused: printer: expected {"},
        {R"({"printer":{"clock":"tomorrow"}})", "line 3  printer  refused: printer.clock: expected a text like"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.directive);
        const std::wstring log = desk + L"\\calls.log";
        ::DeleteFileW(log.c_str());
        WriteFile(desk + L"\\script.jsonl", sale + c.directive + "\n");
        const ReplayRun run = RunReplay(Printer() + L"script.jsonl", desk);
        EXPECT_EQ(run.exitCode, 2u) << run.output;
        EXPECT_NE(run.output.find(c.error), std::string::npos) << run.output;
        EXPECT_NE(run.output.find("Nothing was called"), std::string::npos) << run.output;
    }

    // A moment the printer cannot show is refused when it comes, with the printer's own words.
    const ReplayRun refused = Script(Printer(), desk, sale + R"({"printer":{"clock":"2026-02-30T10:00:00"}})" "\n");
    EXPECT_EQ(refused.exitCode, 2u) << refused.output;
    EXPECT_NE(refused.output.find("line 3  printer  refused: printer.clock: the printer refused it: -102 clock 2026-02-30 10:00:00: not a moment"),
              std::string::npos) << refused.output;

    // Against a library without the interface nothing is called at all.
    const std::wstring log = desk + L"\\idle-calls.log";
    WriteFile(desk + L"\\script.jsonl", sale + R"({"printer":{"paperOut":true}})" "\n");
    const ReplayRun idle = RunReplay(L"script.jsonl", desk, log);
    EXPECT_EQ(idle.exitCode, 2u) << idle.output;
    EXPECT_NE(idle.output.find("line 3  printer  refused: a printer directive, but"), std::string::npos) << idle.output;
    EXPECT_EQ(ReadFile(log), "") << "the idle library was called";
}

}  // namespace
