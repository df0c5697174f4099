/*
 * Replays the calls of a trace against a library and reports where the outcomes differ. Run goes
 * over the trace twice: CheckTrace builds the calls on trial before a library is loaded, then the
 * main loop reads the file again and rebuilds each call just before Replay makes it. m_lines
 * carries the findings of the first pass to the second, and a line's kind decides what is done
 * with it. The arena is reset for each build, so a prepared call is good only until the next one
 * is prepared.
 */
#include "Replay.h"

#include <windows.h>

#include "ClockReadings.h"
#include "ConsoleOutput.h"
#include "Comparison.h"
#include "LineDigest.h"
#include "PrinterDirective.h"
#include "JsonWriter.h"
#include "PrinterIdentity.h"
#include "device/Utf8.h"
#include "TraceLineReader.h"
#include "device/DeviceFunctions.h"
#include "framework/Stopwatch.h"

namespace {

// The processor time this process has used so far (Wine counts it in steps of 10 ms).
double ProcessorMicroseconds() {
    FILETIME created, exited, kernel, user;
    if (!::GetProcessTimes(::GetCurrentProcess(), &created, &exited, &kernel, &user)) return 0;
    // A FILETIME is two 32-bit halves counting units of 100 ns, hence the division by 10: 200000
    // ticks are 20000 microseconds.
    const auto ticks = [](const FILETIME& t) { return static_cast<double>(static_cast<unsigned long long>(t.dwHighDateTime) << 32 | t.dwLowDateTime); };
    return (ticks(kernel) + ticks(user)) / 10;
}

// Also a marker: Run compares a skipped line's note with this text to tell calls left out by
// --only from the other skips.
constexpr const char kNotAmongOnly[] = "not among the functions of --only";

bool Untraced(const std::string& function) {
    // Stays false when WithFunction does not run the lambda, so such a name is left for Prepare to
    // judge.
    bool untraced = false;
    device::WithFunction(function, [&](auto f) { untraced = !decltype(f)::kCalled; });
    return untraced;
}

}  // namespace

// False only when the file cannot be opened; bad lines are kept in m_lines for Run to deal with.
bool CReplay::CheckTrace(std::string& error) {
    CTraceFile file;
    if (!file.Open(m_options.trace)) {
        error = "cannot read the trace " + ToUtf8(m_options.trace);
        return false;
    }
    std::string_view text;
    // Each line read is counted, also those that are dropped below, because Rebuild finds a call
    // again by this count.
    for (int number = 1; file.Next(text); ++number) {
        const JsonNode* arguments = nullptr;
        Line line{CTraceLineReader::Read(text, number, m_json, arguments)};
        if (line.call.kind == TraceCall::Kind::kNone) continue;
        Check(line, *arguments);
        // Taken after Check, which may have turned the call into a skipped or bad line; only lines
        // that are still calls are rebuilt and need a digest.
        if (line.call.kind == TraceCall::Kind::kCall) line.digest = LineDigest(text);
        m_lines.push_back(std::move(line));
    }
    return true;
}

// Rebuilds the call once, to know that it can be made; what it built is not kept.
void CReplay::Check(Line& line, const JsonNode& arguments) {
    TraceCall& call = line.call;
    // A line refused for its result or its expectations: its arguments' faults are named too.
    if (call.kind == TraceCall::Kind::kBad && arguments.count > 0 && !Untraced(call.function)) {
        std::string error;
        CPreparedCall prepared;
        m_arena.Reset();
        if (!CPreparedCall::Prepare(call.function, arguments, m_encoder, m_arena, prepared, error)) call.error += "; " + error;
    }
    if (call.kind != TraceCall::Kind::kCall) return;
    const auto skip = [&](std::string note) {
        call.kind = TraceCall::Kind::kSkipped;
        call.note = std::move(note);
    };
    // This test comes first, so a call left out by --only is neither built nor able to stop the
    // run with bad arguments.
    if (!m_options.only.empty() && !m_options.only.count(call.function)) return skip(kNotAmongOnly);
    if (Untraced(call.function)) return skip("the tracer forwards it untouched: its arguments are not known");
    if (call.function == "ErrorMessage" && !m_options.withMessages)
        return skip("ErrorMessage opens a message box: replayed only with --with-messages");
    std::string error;
    CPreparedCall prepared;
    m_arena.Reset();
    if (!CPreparedCall::Prepare(call.function, arguments, m_encoder, m_arena, prepared, error)) {
        // One such line keeps the whole trace from being replayed, unless --keep-going is given.
        call.kind = TraceCall::Kind::kBad;
        call.error = error;
    }
}

// Reads on to the line of `line` and rebuilds its call; false when the file no longer holds the
// line that was checked (it changed since), so that only checked calls are ever made.
bool CReplay::Rebuild(const Line& line, CTraceFile& file, int& number, CPreparedCall& prepared) {
    std::string_view text;
    while (number < line.call.line && file.Next(text)) ++number;
    // A file that ended early leaves `number` short, and the digest is then not looked at, since
    // `text` would not be the wanted line.
    if (number != line.call.line || LineDigest(text) != line.digest) return false;
    const JsonNode* arguments = nullptr;
    std::string error;
    m_arena.Reset();
    // The order matters: Read sets `arguments`, and Prepare may use them only once the line has
    // proved to be a call.
    return CTraceLineReader::Read(text, number, m_json, arguments).kind == TraceCall::Kind::kCall &&
           CPreparedCall::Prepare(line.call.function, *arguments, m_encoder, m_arena, prepared, error);
}

// Waits until as much time has passed since the previous call as the trace recorded.
void CReplay::Pace(const TraceCall& call) {
    // A call without a recorded time leaves the clock alone, so the next timed one is measured
    // from the last timed one.
    if (!m_options.paceRecorded || !call.timeMs) return;
    if (m_lastRecordedMs >= 0 && *call.timeMs > m_lastRecordedMs) {
        // Time already spent counts towards the gap: calls recorded at 1000 and 1250 ms, with 100
        // ms gone by, wait 150 ms. A recorded time that does not rise brings no wait.
        const double waitUs = static_cast<double>(*call.timeMs - m_lastRecordedMs) * 1000 - m_sinceLastCall.ElapsedMicroseconds();
        if (waitUs > 0) ::Sleep(static_cast<DWORD>(waitUs / 1000));
    }
    m_lastRecordedMs = *call.timeMs;
    // Restarted before the call is made, so the call's own duration is part of the next gap.
    m_sinceLastCall.Restart();
}

void CReplay::Replay(const TraceCall& call, const CPreparedCall& prepared) {
    std::vector<Divergence> divergences;
    // A function the library lacks is reported as a divergence and not called; the run goes on.
    if (!m_library.Has(call.function)) {
        std::string missing;
        CJsonWriter(missing).String("missing from " + ToUtf8(m_library.Path()));
        m_report.Replayed(call, 0, {{"function", "\"exported\"", missing}}, 0);
        return;
    }
    Pace(call);
    // Done before the stopwatch starts, as is the pacing, so that neither counts as the library's
    // time.
    if (m_primed) m_primer.Before(call);
    const fw::CStopwatch watch;
    const int result = prepared.Invoke(m_library.Table());
    const double us = watch.ElapsedMicroseconds();
    m_libraryUs += us;
    if (call.result && *call.result != result)
        divergences.push_back({"result", std::to_string(*call.result), std::to_string(result)});
    if (call.writtenBack) {
        const CComparison comparison([&](const std::string& path) {
            return !m_options.compareTimes && IsClockReading(call.function, path);
        });
        comparison.Compare(call.writtenBack->Root(), prepared.WrittenBack().Root(), "", divergences);
    }
    // A printer that is not the site's differs in what names it, whatever the program did.
    if (!m_primed && !m_options.strict)
        for (Divergence& d : divergences) d.anotherPrinter = IsPrinterIdentity(call.function, d.field);
    m_report.Replayed(call, result, divergences, us);
}

// A script that breaks the printer needs a printer that can be broken: against a library without
// the control interface each directive is bad input, and nothing is called.
bool CReplay::DirectivesWithoutControl() {
    // Needs m_control bound to the loaded library, and has to come before anything changes the
    // printer.
    if (m_control.Offered()) return false;
    bool found = false;
    for (Line& line : m_lines) {
        if (line.call.kind != TraceCall::Kind::kDirective) continue;
        found = true;
        line.call.kind = TraceCall::Kind::kBad;
        line.call.error = "a printer directive, but " + ToUtf8(m_library.Path()) + " has no control interface (the virtual printer has)";
        m_report.Refused(line.call);
    }
    if (found) {
        PrintLine(m_console, "Nothing was called: the script changes the printer, which this library cannot do.");
    }
    return found;
}

void CReplay::PrimePrinter() {
    if (m_options.noPrime || !m_control.Offered()) return;
    std::vector<const TraceCall*> calls;
    // Skipped and bad lines are not studied. The pointers lead into m_lines, which must not grow
    // while they are in use.
    for (const Line& line : m_lines)
        if (line.call.kind == TraceCall::Kind::kCall) calls.push_back(&line.call);
    m_primer.Study(calls, !m_options.clockNow);
    std::string note;
    m_primed = m_primer.Prime(note);
    // A first line of 0 means that no fiscal memory read was used.
    const std::string memory = m_primer.MemoryFirstLine() ? " and the fiscal memory read at lines " +
                                                                std::to_string(m_primer.MemoryFirstLine()) + " to " +
                                                                std::to_string(m_primer.MemoryLastLine())
                                                          : std::string();
    // A failed priming does not end the run: Replay then leaves the primer out and may mark
    // divergences as another printer's. On success `note` is an addition; on failure it is the
    // reason.
    std::string text = m_primed ? (m_primer.StatusLine() ? "The printer was made the site's from the status read at line " +
                                                             std::to_string(m_primer.StatusLine()) + memory + "."
                                                       : std::string("The trace reads no status: the printer keeps its own state."))
                                : "The printer could not be made the site's: " + note;
    if (m_primed && !note.empty()) text += " Note: " + note + ".";
    PrintLine(m_console, text);
}

int CReplay::Run() {
    const fw::CStopwatch run;
    const double processorStart = ProcessorMicroseconds();
    std::string error;
    // Opened first, so that an unwritable results file ends the run before any call is made.
    if (!m_options.jsonl.empty() && !m_report.OpenJsonl(m_options.jsonl, m_options.appendJsonl))
        return ReportBadInput("cannot write the results to " + ToUtf8(m_options.jsonl));
    if (!CheckTrace(error)) return ReportBadInput(error);

    bool bad = false;
    // The whole trace is judged before the library is loaded, so a bad last line also stops the
    // first call.
    for (const Line& line : m_lines) bad = bad || line.call.kind == TraceCall::Kind::kBad;
    if (bad && !m_options.keepGoing) {
        for (const Line& line : m_lines)
            if (line.call.kind == TraceCall::Kind::kBad) m_report.Refused(line.call);
        PrintLine(m_console, "Nothing was called: the trace has bad lines (--keep-going replays the others).");
        return m_report.Summary(run.ElapsedMicroseconds(), 0);
    }

    if (!m_library.Load(CReplayLibrary::Chosen(m_options.library), error)) return ReportBadInput(error);
    // Binding needs the loaded module, and both the directive check and the priming ask m_control
    // what it offers.
    m_control.Bind(m_library.Module());
    if (DirectivesWithoutControl()) return m_report.Summary(run.ElapsedMicroseconds(), 0);
    PrimePrinter();

    CTraceFile file;
    if (!file.Open(m_options.trace)) return ReportBadInput("cannot read the trace " + ToUtf8(m_options.trace));
    // Zero lines read so far; Rebuild carries this count from call to call.
    int number = 0;
    for (Line& line : m_lines) {
        CPreparedCall prepared;
        if (line.call.kind == TraceCall::Kind::kCall && !Rebuild(line, file, number, prepared)) {
            line.call.kind = TraceCall::Kind::kBad;
            line.call.error = "the trace changed while it was replayed: this line is no longer the one that was checked";
            m_report.Refused(line.call);
            // Ends the loop even with --keep-going.
            break;
        }
        switch (line.call.kind) {
        case TraceCall::Kind::kBad: m_report.Refused(line.call); break;
        // Calls left out by --only would drown the notes that matter.
        case TraceCall::Kind::kSkipped: m_report.Skipped(line.call, line.call.note, line.call.note == kNotAmongOnly); break;
        case TraceCall::Kind::kCall: Replay(line.call, prepared); break;
        case TraceCall::Kind::kNone: break;
        case TraceCall::Kind::kDirective:
            // A directive that fails is reported, and the lines after it are still replayed.
            if (!CPrinterDirective::Apply(line.call, m_control, line.call.error)) m_report.Refused(line.call);
            break;
        }
        if (m_options.stopAtFirst && m_report.Diverged() > 0) {
            PrintLine(m_console, "Stopped at the first divergence.");
            break;
        }
    }
    return m_report.Summary(run.ElapsedMicroseconds(), m_libraryUs, ProcessorMicroseconds() - processorStart);
}
