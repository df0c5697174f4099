#pragma once
#include <cstdio>

#include "JUnitReport.h"
#include "PrinterStart.h"
#include "ReplayOptions.h"

// Replays the traces or scripts of one command one after the other, each against the printer
// as it was before the first, and gathers their results into one exit code and, when asked, one
// JUnit report.
class CScriptSuite {
public:
    CScriptSuite(const ReplayOptions& options, std::FILE* console) : m_options(options), m_console(console) {}

    // The exit code: 2 when any script had bad input, else 1 when any diverged, else 0.
    int Run();

private:
    const ReplayOptions& m_options;
    std::FILE* m_console;
    CJUnitReport m_junit;
    CPrinterStart m_start;
};
