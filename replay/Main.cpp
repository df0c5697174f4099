// BrivantReplay: replays a call trace, or a script of the same form, against a device library.
#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ConsoleOutput.h"
#include "ReplayOptions.h"
#include "ScriptSuite.h"

int main() {
    // The arguments as UTF-16: a path may hold letters the console's code page lacks.
    int count = 0;
    LPWSTR* raw = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    std::vector<std::wstring> arguments;
    for (int i = 1; raw && i < count; ++i) arguments.emplace_back(raw[i]);
    if (raw) ::LocalFree(raw);
    ::SetConsoleOutputCP(CP_UTF8);

    ReplayOptions options;
    std::string error;
    if (!ParseReplayOptions(arguments, options, error)) return ReportBadInput(error + "\n\n" + ReplayUsage());
    if (options.help) {
        std::fputs(ReplayUsage(), stdout);
        return 0;
    }
    return CScriptSuite(options, stdout).Run();
}
