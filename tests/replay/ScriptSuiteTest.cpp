// Several scripts in one command, each against the virtual printer as it was before the first,
// and the JUnit report that a CI server reads of them.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "JUnitReport.h"
#include "ReplayRun.h"

namespace {

// The search goes on one character after each match, so overlapping matches count too: "aa" is
// found twice in "aaa".
std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// A receipt made of the dialogs' defaults, then the printer's count of receipts.
const char kSale[] =
    R"({"function":"Port_Open","arguments":{"portName":"COM1","baudRate":9600},"result":0})" "\n"
    R"({"function":"LBTRSHDR","arguments":{},"result":0})" "\n"
    R"({"function":"LBTRSLN","arguments":{},"result":0})" "\n"
    R"({"function":"LBTRXEND1","arguments":{},"result":0})" "\n"
    R"({"function":"LBFSTRQ","result":0,"writtenBack":{"status":{"receipts":1}}})" "\n"
    R"({"function":"Port_Close","arguments":{}})" "\n";

// The same script runs twice in one command. Its LBFSTRQ line records one receipt, so a second run
// that still held the first sale would diverge there. Two scripts of six calls make the 12 tests
// in the report.
TEST(ScriptSuite, EveryScriptStartsFromThePrinterAsItWasAndTheReportHasACasePerCall) {
    const std::wstring folder = NewFolder(L"replay-suite");
    WriteFile(folder + L"\\sale.jsonl", kSale);
    const std::wstring printer = L"--library \"" + TestFolder() + L"\\printer\\BrivantServiceLibrary.dll\" ";
    const ReplayRun run = RunReplay(printer + L"--junit report.xml sale.jsonl sale.jsonl", folder);
    EXPECT_EQ(run.exitCode, 0u) << run.output;
    EXPECT_EQ(Count(run.output, "Replayed 6 calls: 6 matched"), 2u) << run.output;
    const std::string xml = ReadFile(folder + L"\\report.xml");
    // rfind with position 0 can match only at the very start, so this checks how the report begins
    // and leaves open what follows the last count.
    EXPECT_EQ(xml.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<testsuites name=\"BrivantReplay\" tests=\"12\" failures=\"0\" errors=\"0\" skipped=\"0\"", 0), 0u) << xml;
    EXPECT_EQ(Count(xml, "<testsuite name=\"sale.jsonl\" tests=\"6\" failures=\"0\""), 2u) << xml;
    EXPECT_NE(xml.find("<testcase classname=\"sale.jsonl\" name=\"line 4 LBTRXEND1\" time=\""), std::string::npos) << xml;
}

// Without --library the replay uses the idle library, which answers 0 and writes nothing back. The
// two calls of a.jsonl then differ in three values: the result -8, word0 and statusWord, hence
// three failures from two calls. In b.jsonl, ErrorMessage is skipped and LBSERM is refused for its
// missing mode.
TEST(ScriptSuite, DivergencesRefusalsAndSkippedCallsReachTheReportEscaped) {
    const std::wstring folder = NewFolder(L"replay-junit");
    WriteFile(folder + L"\\a.jsonl",
              R"({"function":"LBTRSHDR","arguments":{},"result":-8})" "\n"
              R"({"function":"GetStatus_CashRegister","result":0,"writtenBack":{"status":{"word0":"<&>\"'","statusWord":"0x00000001"}}})" "\n");
    WriteFile(folder + L"\\b.jsonl",
              R"({"function":"ErrorMessage","arguments":{"title":"T","code":-8}})" "\n"
              R"({"function":"LBSERM","arguments":{}})" "\n");
    const ReplayRun run = RunReplay(L"--junit report.xml --keep-going a.jsonl b.jsonl", folder);
    // The refused call makes the exit code 2; the round-trip tests get 1 from divergences alone.
    EXPECT_EQ(run.exitCode, 2u) << run.output;
    const std::string xml = ReadFile(folder + L"\\report.xml");
    EXPECT_NE(xml.find("<testsuites name=\"BrivantReplay\" tests=\"4\" failures=\"3\" errors=\"1\" skipped=\"1\""), std::string::npos) << xml;
    EXPECT_NE(xml.find("<failure type=\"diverged\" message=\"result: recorded -8, now 0\">"), std::string::npos) << xml;
    // The value is escaped twice: first as a JSON string, which puts a backslash before the inner
    // quote, then for XML, which turns the quotes, the apostrophe and <&> into entities.
    EXPECT_NE(xml.find("message=\"status.word0: recorded &quot;&lt;&amp;&gt;\\&quot;&apos;&quot;, now &quot;0x00000000&quot;\""),
              std::string::npos) << xml;
    EXPECT_NE(xml.find("<error type=\"refused\" message=\"mode: missing\"/>"), std::string::npos) << xml;
    EXPECT_NE(xml.find("<skipped message=\"ErrorMessage opens a message box"), std::string::npos) << xml;
}

TEST(ScriptSuite, TextsThatXmlCannotHoldAreReplaced) {
    struct Case {
        std::string text, escaped;
    };
    // Each byte that fits no valid character becomes one U+FFFD (EF BF BD): a lone lead byte gives
    // one and keeps the bracket after it, the overlong C0 AF gives two, and the surrogate ED A0 80
    // gives three. Tab and line feed become character references, since an XML parser would read
    // them in an attribute as spaces. The literals are split before "b" because it would otherwise
    // count as a hex digit of the escape.
    for (const Case& c : {Case{"a\x01" "b", "a\xEF\xBF\xBD" "b"}, Case{"\xC3(", "\xEF\xBF\xBD("}, Case{"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},
                          Case{"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"}, Case{"łódź\tx\n", "łódź&#9;x&#10;"}}) {
        std::string out;
        CJUnitReport::AppendEscaped(out, c.text);
        EXPECT_EQ(out, c.escaped) << c.text;
    }
}

}  // namespace
