/*
 * Reports the outcome of each call on the console, as JSON lines and to the JUnit report, and
 * turns the counts into the exit code. Refused, Skipped and Replayed each raise their counters,
 * tell the JUnit report if there is one, and write one JSON object for the call. A call that
 * matched prints nothing on the console. Summary works from the counters alone, so it has to come
 * after the last call was reported.
 */
#include "ReplayReport.h"

#include <cstdio>
#include <filesystem>

#include "ConsoleOutput.h"
#include "JsonWriter.h"

namespace {

std::string Where(const TraceCall& call) {
    std::string where = "line " + std::to_string(call.line);
    // A line refused before its function was read has no name, and then the line number stands
    // alone.
    if (!call.function.empty()) where += "  " + call.function;
    return where;
}

// A result line starts with where and what; the caller adds the rest and ends the object.
CJsonWriter& JsonStart(CJsonWriter& json, const TraceCall& call, const char* outcome) {
    // The object is still open on return, so each caller has to reach EndObject before it hands
    // the text to Json.
    json.BeginObject().Key("line").Number(call.line);
    if (!call.function.empty()) json.Key("function").String(call.function);
    return json.Key("outcome").String(outcome);
}

}  // namespace

bool CReplayReport::OpenJsonl(const std::wstring& path, bool append) {
    // Binary mode keeps '\n' a single byte on Windows, where text mode would write "\r\n".
    // Truncating clears the results of an earlier run; appending keeps those of the scripts before
    // this one.
    m_jsonl.open(std::filesystem::path(path), std::ios::binary | (append ? std::ios::app : std::ios::trunc));
    return m_jsonl.is_open();
}

void CReplayReport::Print(const std::string& text) { PrintLine(m_console, text); }

void CReplayReport::Json(const std::string& line) {
    // Without an open results file the line is dropped, so the callers need not ask whether there
    // is one.
    if (m_jsonl.is_open()) m_jsonl << line << '\n';
}

void CReplayReport::Refused(const TraceCall& call) {
    ++m_refused;
    if (m_junit) m_junit->Refused(call);
    Print(Where(call) + "  refused: " + call.error);
    std::string line;
    CJsonWriter json(line);
    JsonStart(json, call, "refused").Key("error").String(call.error).EndObject();
    Json(line);
}

void CReplayReport::Skipped(const TraceCall& call, const std::string& note, bool quiet) {
    ++m_skipped;
    if (m_junit) m_junit->Skipped(call, note);
    // A quiet skip is silent only on the console; it is still counted and goes into the other
    // reports.
    if (!quiet) Print(Where(call) + "  skipped: " + note);
    std::string line;
    CJsonWriter json(line);
    JsonStart(json, call, "skipped").Key("note").String(note).EndObject();
    Json(line);
}

void CReplayReport::Replayed(const TraceCall& call, int result, const std::vector<Divergence>& divergences,
                             double microseconds) {
    ++m_replayed;
    // Starts true only when there is a difference, and one unmarked difference turns it false:
    // with three differences of which two are marked, the call counts as diverged. Each call gets
    // exactly one of the three outcomes below, so their counters add up to m_replayed.
    bool anotherPrinter = !divergences.empty();
    for (const Divergence& d : divergences) anotherPrinter = anotherPrinter && d.anotherPrinter;
    if (m_junit) {
        // Differences of another printer do not fail the run, so they fail no test case either.
        std::vector<Divergence> failing;
        for (const Divergence& d : divergences)
            if (!d.anotherPrinter) failing.push_back(d);
        m_junit->Replayed(call, failing, microseconds);
    }
    if (divergences.empty()) ++m_matched;
    else if (anotherPrinter) ++m_anotherPrinter;
    else ++m_diverged;
    for (const Divergence& d : divergences)
        Print(Where(call) + "  " + d.field + ": recorded " + d.recorded + ", now " + d.now + (d.anotherPrinter ? "  (another printer)" : ""));
    const char* outcome = divergences.empty() ? "matched" : anotherPrinter ? "anotherPrinter" : "diverged";
    std::string line;
    CJsonWriter json(line);
    JsonStart(json, call, outcome).Key("result").Number(result);
    // Left out when nothing was recorded, so that a missing result is not mistaken for a recorded
    // 0.
    if (call.result) json.Key("recordedResult").Number(*call.result);
    json.Key("durationUs").Decimal(microseconds);
    if (!divergences.empty()) {
        json.Key("divergences").BeginArray();
        for (const Divergence& d : divergences) {
            json.BeginObject().Key("field").String(d.field).Key("recorded").Raw(d.recorded).Key("now").Raw(d.now);
            if (d.anotherPrinter) json.Key("anotherPrinter").Bool(true);
            json.EndObject();
        }
        json.EndArray();
    }
    json.EndObject();
    Json(line);
}

int CReplayReport::Summary(double elapsedUs, double libraryUs, double processorUs) {
    // Bad input outranks a divergence: one refused line and three diverged calls give 2. Calls
    // that differ only where another printer differs leave the code at 0.
    const int exitCode = m_refused ? 2 : m_diverged ? 1 : 0;
    if (m_junit) m_junit->EndSuite(elapsedUs);
    std::string text = "Replayed " + std::to_string(m_replayed) + " calls: " + std::to_string(m_matched) + " matched, " +
                       std::to_string(m_diverged) + " diverged; " + std::to_string(m_skipped) + " skipped";
    if (m_anotherPrinter)
        text += "; " + std::to_string(m_anotherPrinter) + " differ only where another printer differs (--strict counts them)";
    if (m_refused) text += "; " + std::to_string(m_refused) + " refused (bad input)";
    Print(text + ".");
    std::string line;
    CJsonWriter json(line);
    json.BeginObject().Key("summary").BeginObject();
    json.Key("replayed").Number(m_replayed).Key("matched").Number(m_matched).Key("diverged").Number(m_diverged);
    json.Key("skipped").Number(m_skipped).Key("refused").Number(m_refused).Key("anotherPrinter").Number(m_anotherPrinter);
    json.Key("elapsedUs").Decimal(elapsedUs).Key("libraryUs").Decimal(libraryUs).Key("processorUs").Decimal(processorUs);
    json.Key("exitCode").Number(exitCode);
    json.EndObject().EndObject();
    Json(line);
    std::fflush(m_console);
    return exitCode;
}
