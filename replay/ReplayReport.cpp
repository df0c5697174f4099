#include "ReplayReport.h"

#include <cstdio>
#include <filesystem>

#include "ConsoleOutput.h"
#include "JsonValue.h"

namespace {

std::string Where(const TraceCall& call) {
    std::string where = "line " + std::to_string(call.line);
    if (!call.function.empty()) where += "  " + call.function;
    return where;
}

std::string JsonStart(const TraceCall& call, const char* outcome) {
    std::string line = "{\"line\":" + std::to_string(call.line);
    if (!call.function.empty()) {
        line += ",\"function\":";
        AppendJsonString(line, call.function);
    }
    line.append(",\"outcome\":\"").append(outcome).append("\"");
    return line;
}

std::string Decimal(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

}  // namespace

bool CReplayReport::OpenJsonl(const std::wstring& path, bool append) {
    m_jsonl.open(std::filesystem::path(path), std::ios::binary | (append ? std::ios::app : std::ios::trunc));
    return m_jsonl.is_open();
}

void CReplayReport::Print(const std::string& text) { PrintLine(m_console, text); }

void CReplayReport::Json(const std::string& line) {
    if (m_jsonl.is_open()) m_jsonl << line << '\n';
}

void CReplayReport::Refused(const TraceCall& call) {
    ++m_refused;
    if (m_junit) m_junit->Refused(call);
    Print(Where(call) + "  refused: " + call.error);
    std::string line = JsonStart(call, "refused") + ",\"error\":";
    AppendJsonString(line, call.error);
    Json(line + "}");
}

void CReplayReport::Skipped(const TraceCall& call, const std::string& note, bool quiet) {
    ++m_skipped;
    if (m_junit) m_junit->Skipped(call, note);
    if (!quiet) Print(Where(call) + "  skipped: " + note);
    std::string line = JsonStart(call, "skipped") + ",\"note\":";
    AppendJsonString(line, note);
    Json(line + "}");
}

void CReplayReport::Replayed(const TraceCall& call, int result, const std::vector<Divergence>& divergences,
                             double microseconds) {
    ++m_replayed;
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
    std::string line = JsonStart(call, outcome) + ",\"result\":" + std::to_string(result);
    if (call.result) line += ",\"recordedResult\":" + std::to_string(*call.result);
    line += ",\"durationUs\":" + Decimal(microseconds);
    if (!divergences.empty()) {
        line += ",\"divergences\":[";
        for (std::size_t i = 0; i < divergences.size(); ++i) {
            if (i) line += ',';
            line += "{\"field\":";
            AppendJsonString(line, divergences[i].field);
            line += ",\"recorded\":" + divergences[i].recorded + ",\"now\":" + divergences[i].now;
            if (divergences[i].anotherPrinter) line += ",\"anotherPrinter\":true";
            line += "}";
        }
        line += ']';
    }
    Json(line + "}");
}

int CReplayReport::Summary(double elapsedUs, double libraryUs, double processorUs) {
    const int exitCode = m_refused ? 2 : m_diverged ? 1 : 0;
    if (m_junit) m_junit->EndSuite(elapsedUs);
    std::string text = "Replayed " + std::to_string(m_replayed) + " calls: " + std::to_string(m_matched) + " matched, " +
                       std::to_string(m_diverged) + " diverged; " + std::to_string(m_skipped) + " skipped";
    if (m_anotherPrinter)
        text += "; " + std::to_string(m_anotherPrinter) + " differ only where another printer differs (--strict counts them)";
    if (m_refused) text += "; " + std::to_string(m_refused) + " refused (bad input)";
    Print(text + ".");
    Json("{\"summary\":{\"replayed\":" + std::to_string(m_replayed) + ",\"matched\":" + std::to_string(m_matched) +
         ",\"diverged\":" + std::to_string(m_diverged) + ",\"skipped\":" + std::to_string(m_skipped) +
         ",\"refused\":" + std::to_string(m_refused) + ",\"anotherPrinter\":" + std::to_string(m_anotherPrinter) +
         ",\"elapsedUs\":" + Decimal(elapsedUs) + ",\"libraryUs\":" + Decimal(libraryUs) + ",\"processorUs\":" + Decimal(processorUs) +
         ",\"exitCode\":" + std::to_string(exitCode) + "}}");
    std::fflush(m_console);
    return exitCode;
}
