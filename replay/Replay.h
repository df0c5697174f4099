#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "Arena.h"
#include "JsonReader.h"
#include "PreparedCall.h"
#include "RecordEncoder.h"
#include "TraceFile.h"
#include "PrinterControl.h"
#include "PrinterPrimer.h"
#include "ReplayLibrary.h"
#include "ReplayOptions.h"
#include "ReplayReport.h"
#include "TraceCall.h"
#include "framework/Stopwatch.h"

// Reads a whole trace and rebuilds every call it will make before it makes the first, then
// makes them in order, comparing each with the recording. A bad line stops everything before the
// first call unless --keep-going asks to replay the others. The trace is read twice, line by
// line: a rebuilt call of a large record is tens of kilobytes, and keeping all of them, or the
// whole trace, costs more than reading and rebuilding each line again just before its call.
class CReplay {
public:
    // With `junit` set, every outcome also goes into that report.
    CReplay(const ReplayOptions& options, std::FILE* console, CJUnitReport* junit = nullptr)
        : m_options(options), m_console(console), m_report(console) {
        m_report.Junit(junit);
    }

    // The exit code: 0 all matched, 1 a divergence, 2 bad input.
    int Run();

private:
    struct Line {
        TraceCall call;
        std::uint64_t digest = 0;   // of the text the call was checked from
    };

    bool CheckTrace(std::string& error);
    void Check(Line& line, const JsonNode& arguments);
    bool Rebuild(const Line& line, CTraceFile& file, int& number, CPreparedCall& prepared);
    void Replay(const TraceCall& call, const CPreparedCall& prepared);
    void Pace(const TraceCall& call);
    void PrimePrinter();
    bool DirectivesWithoutControl();

    const ReplayOptions& m_options;
    std::FILE* m_console;
    CReplayReport m_report;
    CReplayLibrary m_library;
    PrinterControl m_control;
    CPrinterPrimer m_primer{m_control};
    bool m_primed = false;             // the printer is the site's: its state and, unless --clock now, its clock
    CArena m_arena;                    // what the call being checked or made points at
    CJsonReader m_json;
    CRecordEncoder m_encoder{m_arena};
    std::vector<Line> m_lines;
    double m_libraryUs = 0;
    long long m_lastRecordedMs = -1;
    fw::CStopwatch m_sinceLastCall;
};
