// Traces and scripts that the replay must refuse, line by line and field by field, without
// calling anything for them; and the options that choose what is called.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ReplayRun.h"

namespace {

// Pairs one bad trace line with the refusal it must cause. The line number is left out, since it
// follows from the entry's place in the table.
struct Hostile {
    const char* line;
    const char* error;   // what the refusal must say, after "line N  "
};

// A good call before and after each bad one, so that the line numbers and the calls made show.
const char kGood[] = R"({"function":"LBTRSHDR","arguments":{"lineCount":0},"result":0})";

// The first line lacks its closing brace: it is 50 characters long, so the error is reported at
// column 51, just past its end. The numeric cases sit one step outside their range, 256 for a byte
// and 2147483648 for a signed 32-bit number. A new entry also changes the totals written out in
// the summary that the keep-going test expects.
const Hostile kHostile[] = {
    {R"({"function":"LBTRSHDR","arguments":{"lineCount":0})", "refused: not JSON: expected ',' or '}' at column 51"},
    {R"([1,2])", "refused: not a JSON object"},
    {R"({"arguments":{}})", "refused: function: missing"},
    {R"({"function":"LBNOSUCH","arguments":{}})", "LBNOSUCH  refused: function: the library has no function \"LBNOSUCH\""},
    {R"({"function":"LBTRSHDR","arguments":{"lineCount":"3"}})", "LBTRSHDR  refused: lineCount: expected a number, not a text"},
    {R"({"function":"LBTRSHDR","arguments":{"lineCount":256}})",
     "LBTRSHDR  refused: lineCount: 256 is not a whole number from 0 to 255"},
    {R"({"function":"LBFSTRQ26","arguments":{"recordNumber":2147483648}})",
     "LBFSTRQ26  refused: recordNumber: 2147483648 is not a whole number from -2147483648 to 2147483647"},
    {R"({"function":"LBTRSHDR","arguments":{"lineCount":1.5}})", "LBTRSHDR  refused: lineCount: 1.5 is not a whole number"},
    {R"({"function":"LBSERM","arguments":{}})", "LBSERM  refused: mode: missing"},
    {R"({"function":"LBTRSHDR","arguments":{"lineCount":0,"extra":1}})", "LBTRSHDR  refused: extra: LBTRSHDR takes no such argument"},
    {R"({"function":"LBTRSHDR","arguments":{"lineCount":0},"result":"0"})", "LBTRSHDR  refused: result: expected a whole number"},
    // Everything wrong in a line is named at once, in the line's own fields and in its arguments.
    {R"({"function":"LBTRSHDR","arguments":{"lineCount":-1,"extra":1},"result":"x","writtenBack":[]})",
     "LBTRSHDR  refused: result: expected a whole number from -2147483648 to 2147483647; writtenBack: expected {...}; "
     "extra: LBTRSHDR takes no such argument; lineCount: -1 is not a whole number from 0 to 255"},
    {R"({"function":"LBFSKREP_R","arguments":{"params":{"fixed1":17,"fromRecord":1,"registerNo":"K","cashier":"J"}}})",
     "LBFSKREP_R  refused: params.toRecord: missing"},
    {R"({"function":"LBTRSLN","arguments":{"params":{"lineNo":1,"discountKind":0,"name":"Śnieg ☃","quantity":"1","ptu":"A","price":"1","gross":"1","discountValue":"0"}}})",
     "LBTRSLN  refused: params.name: holds \"☃\", which Windows-1250 cannot hold"},
    {R"({"function":"LBTRSLN","arguments":{"params":{"lineNo":1,"discountKind":0,"name":"a\u0000b","quantity":"1","ptu":"A","price":"1","gross":"1","discountValue":"0"}}})",
     "LBTRSLN  refused: params.name: holds a zero character"},
    {R"({"function":"LBTRSLN","arguments":{"params":{"lineNo":1,"discountKind":0,"name":"x","quantity":"1","ptu":"AB","price":"1","gross":"1","discountValue":"0"}}})",
     "LBTRSLN  refused: params.ptu: expected one letter"},
    {R"({"function":"LBTRSLN","arguments":{"params":{"lineNo":1,"discountKind":0,"name":"x","quantitty":"1","quantity":"1","ptu":"A","price":"1","gross":"1","discountValue":"0"}}})",
     "LBTRSLN  refused: params.quantitty: no such field in this record"},
    {R"({"function":"LBTRSLN","arguments":{"params":{"lineNo":1,"discountKind":0,"name":{"note":"unreadable","address":"0x0000000000001000"},"quantity":"1","ptu":"A","price":"1","gross":"1","discountValue":"0"}}})",
     "LBTRSLN  refused: params.name: the trace holds no value here (unreadable)"},
    {R"({"function":"LBTRSLN","arguments":{"params":{"lineNo":1,"discountKind":0,"name":"x","quantity":{"reserved":0,"text":7},"ptu":"A","price":"1","gross":"1","discountValue":"0"}}})",
     "LBTRSLN  refused: params.quantity.text: expected a text, not a number"},
    // Lists: longer than the record allows, and a count that disagrees with its list.
    {R"({"function":"LBSETPTU","arguments":{"params":{"count":8,"dateFlag":0,"year":0,"month":0,"day":0,"rates":["1","2","3","4","5","6","7","8"],"registerNo":"K","cashier":"J"}}})",
     "LBSETPTU  refused: params.rates: holds 8 entries; the record allows at most 7"},
    {R"({"function":"LBTRXEND1","arguments":{"params":{"lineCount":1,"fixed1":0,"fixed2":1,"fixed3":0,"discountKind":0,"depositTakenCount":0,"depositReturnedCount":0,"hasSystemNumber":0,"paymentCount":0,"hasChange":0,"hasPaid":0,"registerNo":"K","cashier":"J","lines":["a","b","c","d"],"total":"1","dsp":"1"}}})",
     "LBTRXEND1  refused: params.lines: holds 4 entries; the record allows at most 3"},
    {R"({"function":"LBTRXEND1","arguments":{"params":{"lineCount":0,"fixed1":0,"fixed2":1,"fixed3":0,"discountKind":0,"depositTakenCount":0,"depositReturnedCount":0,"hasSystemNumber":0,"paymentCount":2,"hasChange":0,"hasPaid":0,"paymentKinds":[1,2],"registerNo":"K","cashier":"J","paymentNames":["visa","czek","bon"],"total":"1","dsp":"1","paymentAmounts":["1","2"]}}})",
     "LBTRXEND1  refused: params.paymentNames: holds 3 entries, but paymentCount is 2"},
};

// Each test gets a folder of its own, writes a trace into it, runs the replay program on it and
// then compares the exit code, the output and the list of functions that were called. Across these
// tests, exit code 0 means no difference, 1 a difference from the recording and 2 bad input.
class HostileTraceTest : public ::testing::Test {
protected:
    std::wstring folder = NewFolder(L"replay-hostile");
    // Built from folder, so it has to be declared after it: members are initialized in the order
    // of declaration.
    std::wstring calls = folder + L"\\calls.txt";

    std::wstring Trace(const std::vector<std::string>& lines) const {
        std::string text;
        // A line end follows each line, the last one included; the test of line ends therefore
        // writes its file itself.
        for (const std::string& line : lines) text += line + "\n";
        // The name is the same each time, so a second trace in a test replaces the first.
        const std::wstring path = folder + L"\\trace.jsonl";
        WriteFile(path, text);
        return path;
    }
    ReplayRun Run(const std::wstring& options, const std::vector<std::string>& lines) const {
        ::DeleteFileW(calls.c_str());
        // The call list was deleted just before, so Called reports this run alone and not an
        // earlier one in the same test. The path is quoted because the folder may contain spaces.
        return RunReplay(options + L" \"" + Trace(lines) + L"\"", folder, calls);
    }
    // One function name per line, in the order of the calls.
    std::vector<std::string> Called() const { return Lines(ReadFile(calls)); }
};

// Good and bad lines alternate, beginning and ending with a good one, so with 22 bad lines the
// trace has 45 lines and 23 good calls.
std::vector<std::string> HostileTrace() {
    std::vector<std::string> lines{kGood};
    for (const Hostile& hostile : kHostile) {
        lines.push_back(hostile.line);
        lines.push_back(kGood);
    }
    return lines;
}

TEST_F(HostileTraceTest, EveryBadLineIsNamedWithItsFieldAndNothingIsCalledUnlessAskedToKeepGoing) {
    const ReplayRun refused = Run(L"", HostileTrace());
    EXPECT_EQ(refused.exitCode, 2u) << refused.output;
    // The first line is good, yet even that one is not called: the whole trace has to be checked
    // before the first call is made.
    EXPECT_TRUE(Called().empty()) << "a trace with bad lines made calls";
    EXPECT_NE(refused.output.find("Nothing was called"), std::string::npos) << refused.output;

    const ReplayRun kept = Run(L"--keep-going", HostileTrace());
    // The code stays 2 although the good calls were made and matched, so a caller still learns
    // that part of the trace was refused.
    EXPECT_EQ(kept.exitCode, 2u) << kept.output;
    int line = 2;
    for (const Hostile& hostile : kHostile) {
        // Both runs must name the same refusals, since --keep-going changes what is called and not
        // what is reported.
        for (const ReplayRun* run : {&refused, &kept}) {
            const std::string expected = "line " + std::to_string(line) + "  " + hostile.error;
            EXPECT_NE(run->output.find(expected), std::string::npos) << expected << "\n" << run->output;
        }
        line += 2;
    }
    // Only the good lines were called, each once.
    EXPECT_EQ(Called(), std::vector<std::string>(std::size(kHostile) + 1, "LBTRSHDR")) << kept.output;
    // 23 and 22 are the good and bad lines of the table above and must be changed together with
    // it.
    EXPECT_NE(kept.output.find("Replayed 23 calls: 23 matched, 0 diverged; 0 skipped; 22 refused (bad input)."),
              std::string::npos) << kept.output;
}

TEST_F(HostileTraceTest, CallsThatCannotOrMustNotBeReplayedAreSkippedWithANote) {
    // The first line only marks the start of the tracer. It counts neither as a call nor as
    // skipped, so six lines give four skipped and one replayed.
    const ReplayRun run = Run(L"", {
        R"({"tracer":"started","library":"x"})",
        R"({"time":"2026-12-15T11:45:25.797","thread":1,"function":"LBFEED","traced":false,"forwarded":true})",
        R"({"function":"ErrorMessage","arguments":{"title":"LBTRSLN !","code":-8},"result":0})",
        R"({"function":"LBTRSHDR","traced":true,"forwarded":false,"arguments":{"lineCount":0},"result":-7001,"failure":"no library"})",
        R"({"function":"LBTRSHDR","traced":true,"forwarded":true,"arguments":{"lineCount":0},"returned":false})",
        kGood,
    });
    // Skipped lines alone are no failure, so the exit code is still 0.
    EXPECT_EQ(run.exitCode, 0u) << run.output;
    EXPECT_NE(run.output.find("line 2  LBFEED  skipped: forwarded untouched by the tracer"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("line 3  ErrorMessage  skipped: ErrorMessage opens a message box: replayed only with --with-messages"),
              std::string::npos) << run.output;
    EXPECT_NE(run.output.find("line 4  LBTRSHDR  skipped: never reached the library: no library"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("line 5  LBTRSHDR  skipped: did not return"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Replayed 1 calls: 1 matched, 0 diverged; 4 skipped."), std::string::npos) << run.output;
    // The two earlier LBTRSHDR lines were skipped, so this single entry comes from the last line.
    EXPECT_EQ(Called(), std::vector<std::string>{"LBTRSHDR"});

    // Asked for, ErrorMessage goes to the library too; --only leaves the others out.
    const ReplayRun messages = Run(L"--with-messages", {R"({"function":"ErrorMessage","arguments":{"title":"T","code":-8}})", kGood});
    EXPECT_EQ(messages.exitCode, 0u) << messages.output;
    EXPECT_EQ(Called(), (std::vector<std::string>{"ErrorMessage", "LBTRSHDR"}));
    const ReplayRun only = Run(L"--only LBFSTRQ26,LBTRSHDR", {R"({"function":"LBSERM","arguments":{"mode":3}})", kGood,
                                                              R"({"function":"LBFSTRQ26","arguments":{"recordNumber":1}})"});
    EXPECT_EQ(only.exitCode, 0u) << only.output;
    // The option is a filter and not an order: it names LBFSTRQ26 first, but the calls follow the
    // trace. LBSERM is not in the list and is left out.
    EXPECT_EQ(Called(), (std::vector<std::string>{"LBTRSHDR", "LBFSTRQ26"}));
}

TEST_F(HostileTraceTest, ADivergenceNamesTheLineTheFunctionAndTheFieldAndTheResultsFileSaysTheSame) {
    // The idle library answers 0 and fills nothing: the status words stay zero.
    const ReplayRun run = Run(L"--jsonl results.jsonl", {
        R"({"function":"LBTRSHDR","arguments":{"lineCount":0},"result":-11})",
        R"({"function":"GetStatus_CashRegister","arguments":{},"result":0,"writtenBack":{"status":{"word0":"0x00000000","statusWord":"0x00000001"}}})",
        kGood,
    });
    // Code 1 sets a replay that ran but differed apart from bad input, which gives 2.
    EXPECT_EQ(run.exitCode, 1u) << run.output;
    EXPECT_NE(run.output.find("line 1  LBTRSHDR  result: recorded -11, now 0"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("line 2  GetStatus_CashRegister  status.statusWord: recorded \"0x00000001\", now \"0x00000000\""),
              std::string::npos) << run.output;
    // word0 was recorded as zero and is zero now. Only the fields that differ may be named, so the
    // word must not occur anywhere in the output.
    EXPECT_EQ(run.output.find("word0"), std::string::npos) << "a field that matched was reported: " << run.output;
    const std::vector<std::string> results = Lines(ReadFile(folder + L"\\results.jsonl"));
    // One result line for each of the three calls and a summary at the end. The assertion is fatal
    // because the lines are indexed below.
    ASSERT_EQ(results.size(), 4u);
    EXPECT_NE(results[0].find(R"("outcome":"diverged","result":0,"recordedResult":-11)"), std::string::npos) << results[0];
    EXPECT_NE(results[1].find(R"("divergences":[{"field":"status.statusWord","recorded":"0x00000001","now":"0x00000000"}])"),
              std::string::npos) << results[1];
    // The two altered lines diverged and the good one matched, which gives 3 replayed, 1 matched
    // and 2 diverged.
    EXPECT_NE(results[3].find(R"("summary":{"replayed":3,"matched":1,"diverged":2,"skipped":0,"refused":0,)"), std::string::npos)
        << results[3];

    const ReplayRun first = Run(L"--stop-at-first", {R"({"function":"LBTRSHDR","arguments":{"lineCount":0},"result":-11})", kGood});
    EXPECT_EQ(first.exitCode, 1u);
    // The call that differs has been made by the time the difference is known; it is the good line
    // after it that is no longer called.
    EXPECT_EQ(Called(), std::vector<std::string>{"LBTRSHDR"}) << first.output;
}

TEST_F(HostileTraceTest, BadCommandLinesAndMissingFilesAreBadInput) {
    // A command line without a trace is an error and does not count as an empty replay.
    EXPECT_EQ(RunReplay(L"", folder).exitCode, 2u);
    EXPECT_EQ(RunReplay(L"--frobnicate trace.jsonl", folder).exitCode, 2u);
    EXPECT_EQ(RunReplay(L"--only LBNOSUCH trace.jsonl", folder).exitCode, 2u);
    EXPECT_EQ(RunReplay(L"--pace fast trace.jsonl", folder).exitCode, 2u);
    // The message is checked here as well as the code, because a wrong option also ends with 2.
    const ReplayRun missing = RunReplay(L"no-such-trace.jsonl", folder);
    EXPECT_EQ(missing.exitCode, 2u);
    EXPECT_NE(missing.output.find("cannot read the trace"), std::string::npos) << missing.output;
    // The trace itself is good, so the refusal can only come from the library that cannot be
    // loaded.
    const ReplayRun library = Run(L"--library Q:\\no\\such\\library.dll", {kGood});
    EXPECT_EQ(library.exitCode, 2u);
    EXPECT_NE(library.output.find("cannot load Q:\\no\\such\\library.dll"), std::string::npos) << library.output;
}

TEST_F(HostileTraceTest, LinesAreCountedAndReadWholeWhateverTheirLengthAndLineEnds) {
    // A byte-order mark, "\r\n" line ends, a line far longer than the reader reads at once, a
    // text with escapes, and a last line without a line end.
    const std::string name(300000, 'x');
    const std::string longLine = R"({"function":"LBTRSLN","arguments":{"params":{"lineNo":1,"discountKind":0,"name":")" + name +
                                 R"(\u017Bubr \"1\"","quantity":"1","ptu":"A","price":"1","gross":"1","discountValue":"0"}},"result":0})";
    const std::string start = "\xEF\xBB\xBF" + std::string(kGood) + "\r\n\r\n" + longLine + "\r\n";
    const std::wstring path = folder + L"\\trace.jsonl";
    for (const bool badEnd : {false, true}) {
        WriteFile(path, start + (badEnd ? R"({"function":"LBSERM","arguments":{}})" : kGood));
        ::DeleteFileW(calls.c_str());
        // RunReplay is called directly because Run would write the trace anew with its own line
        // ends.
        const ReplayRun run = RunReplay(L"\"" + path + L"\"", folder, calls);
        if (badEnd) {
            EXPECT_EQ(run.exitCode, 2u) << run.output;
            // The number 4 shows that the blank line is counted although it holds no call, and
            // that the long line counts as one.
            EXPECT_NE(run.output.find("line 4  LBSERM  refused: mode: missing"), std::string::npos) << run.output;
            // The two good lines before the bad one are not called either.
            EXPECT_TRUE(Called().empty());
        } else {
            EXPECT_EQ(run.exitCode, 0u) << run.output;
            EXPECT_EQ(Called(), (std::vector<std::string>{"LBTRSHDR", "LBTRSLN", "LBTRSHDR"})) << run.output;
        }
    }
}

TEST_F(HostileTraceTest, RecordedPaceWaitsBetweenCallsAsTheTraceDid) {
    // Two calls recorded 400 ms apart take at least that long; without the option they do not wait.
    const std::vector<std::string> lines{
        R"({"time":"2026-12-15T11:45:25.100","function":"LBTRSHDR","traced":true,"forwarded":true,"arguments":{"lineCount":0},"result":0})",
        R"({"time":"2026-12-15T11:45:25.500","function":"LBTRSHDR","traced":true,"forwarded":true,"arguments":{"lineCount":0},"result":0})"};
    // The measured span also includes the start of the replay program, so it can only prove a
    // lower limit.
    const ULONGLONG start = ::GetTickCount64();
    EXPECT_EQ(Run(L"--pace recorded", lines).exitCode, 0u);
    // The limit is 390 and not 400 because GetTickCount64 advances in steps of some 10 to 16 ms,
    // so a full wait can measure slightly short.
    EXPECT_GE(::GetTickCount64() - start, 390u);
    EXPECT_EQ(Called().size(), 2u);
}

}  // namespace
