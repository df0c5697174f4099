/*
 * Runs the scripts in turn, each through a CReplay of its own with its own copy of the options.
 * With more than one script, the printer's start is taken before the first and restored before
 * each later one; a failed restore ends the run as bad input.
 */
#include "ScriptSuite.h"

#include <filesystem>

#include "ConsoleOutput.h"
#include "Replay.h"
#include "ReplayLibrary.h"
#include "device/Utf8.h"

int CScriptSuite::Run() {
    const bool several = m_options.traces.size() > 1;
    if (several) m_start.Take(CReplayLibrary::Chosen(m_options.library));
    int exitCode = 0;
    for (std::size_t i = 0; i < m_options.traces.size(); ++i) {
        ReplayOptions options = m_options;
        options.trace = m_options.traces[i];
        options.appendJsonl = i > 0;
        const std::string name = ToUtf8(std::filesystem::path(options.trace).filename().wstring());
        if (several) {
            PrintLine(m_console, "== " + name);
        }
        std::string error;
        if (i > 0 && !m_start.Restore(error)) return ReportBadInput(error);
        m_junit.BeginSuite(name);
        // Each script loads the library anew and unloads it at its end, so that the printer
        // reads the start again.
        const int code = CReplay(options, m_console, m_options.junit.empty() ? nullptr : &m_junit).Run();
        // The worst code so far is kept: scripts ending with 1, 2 and 0 leave 1, 2 and 2.
        exitCode = code == 2 || exitCode == 2 ? 2 : code == 1 || exitCode == 1 ? 1 : 0;
    }
    if (!m_options.junit.empty() && !m_junit.Write(m_options.junit))
        return ReportBadInput("cannot write the JUnit report to " + ToUtf8(m_options.junit));
    return exitCode;
}
