#pragma once
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "Divergence.h"
#include "JUnitReport.h"
#include "TraceCall.h"

// Says what became of each call, on the console and, when asked, as JSON lines; counts them
// and gives the exit code.
class CReplayReport {
public:
    explicit CReplayReport(std::FILE* console) : m_console(console) {}

    // False when the results file cannot be created; `append` adds to it (a script after the first).
    bool OpenJsonl(const std::wstring& path, bool append = false);
    // Each outcome also goes into `junit`, when set.
    void Junit(CJUnitReport* junit) { m_junit = junit; }

    void Refused(const TraceCall& call);
    void Skipped(const TraceCall& call, const std::string& note, bool quiet = false);
    void Replayed(const TraceCall& call, int result, const std::vector<Divergence>& divergences, double microseconds);
    // The closing line, with the whole run's time, the part of it spent in the library and the
    // processor time the run used; returns the exit code: 2 after bad input, else 1 after a
    // divergence, else 0.
    int Summary(double elapsedUs, double libraryUs, double processorUs = 0);

    int Diverged() const { return m_diverged; }
    int Refusals() const { return m_refused; }

private:
    void Print(const std::string& text);
    void Json(const std::string& line);

    std::FILE* m_console;
    std::ofstream m_jsonl;
    CJUnitReport* m_junit = nullptr;
    int m_replayed = 0, m_matched = 0, m_diverged = 0, m_skipped = 0, m_refused = 0;
    int m_anotherPrinter = 0;   // calls that differ only where another printer differs
};
