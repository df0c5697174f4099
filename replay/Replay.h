#pragma once
#include <cstdio>
#include <string>
#include <vector>

#include "Arena.h"
#include "JsonReader.h"
#include "PreparedCall.h"
#include "RecordEncoder.h"
#include "ReplayLibrary.h"
#include "ReplayOptions.h"
#include "ReplayReport.h"
#include "TraceCall.h"

// Reads a whole trace, rebuilds every call it will make before it makes the first, then makes
// them in order, comparing each with the recording. A bad line stops everything before the
// first call unless --keep-going asks to replay the others. Each line is rebuilt as soon as it
// is read, and only the rebuilt call and what the comparison needs are kept.
class CReplay {
public:
    CReplay(const ReplayOptions& options, std::FILE* console) : m_options(options), m_console(console), m_report(console) {}

    // The exit code: 0 all matched, 1 a divergence, 2 bad input.
    int Run();

private:
    struct Line {
        TraceCall call;
        CPreparedCall prepared;
    };

    bool ReadTrace(std::string& error);
    void Prepare(Line& line, const JsonNode& arguments);
    void Replay(Line& line);
    void Pace(const TraceCall& call);
    int Stop(const std::string& error);

    const ReplayOptions& m_options;
    std::FILE* m_console;
    CReplayReport m_report;
    CReplayLibrary m_library;
    CArena m_arena;                    // what the prepared calls point at: it outlives them
    CJsonReader m_json;
    CRecordEncoder m_encoder{m_arena};
    std::vector<Line> m_lines;
    double m_libraryUs = 0;
    long long m_lastRecordedMs = -1;
    long long m_lastCallTicks = 0;
};
