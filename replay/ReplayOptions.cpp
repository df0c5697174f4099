/*
 * Turns the command line into a ReplayOptions and holds the help text. ParseReplayOptions walks
 * the arguments once from left to right; each sets a switch, takes the argument after it as its
 * value, or joins the list of traces. The first one it cannot accept ends the walk with false and
 * a message in error, leaving in options what was read up to then. Whether a trace was given at
 * all is settled only after the walk, since traces and options may be mixed in any order.
 */
#include "ReplayOptions.h"

#include "device/DeviceFunctions.h"
#include "device/Utf8.h"

// The options are listed by hand here and matched by hand in ParseReplayOptions, so a new one has
// to be added in both places.
const char* ReplayUsage() {
    return "Usage: BrivantReplay [options] TRACE [TRACE...]\n"
           "Replays a CallTrace.jsonl, or a script of the same form, against a device library; several\n"
           "scripts one after the other, each against the virtual printer as it was before the first.\n"
           "\n"
           "  --library PATH       the library to call (default: BrivantServiceLibrary.dll beside this program)\n"
           "  --only F1,F2,...     replay only these functions; the other calls are skipped\n"
           "  --stop-at-first      stop after the first call that diverges\n"
           "  --pace recorded      wait between calls as long as the trace did\n"
           "  --jsonl FILE         also write each call's outcome as a JSON line to FILE\n"
           "  --junit FILE         also write a JUnit XML report to FILE (a test case per call)\n"
           "  --with-messages      replay ErrorMessage too (it opens a message box)\n"
           "  --keep-going         replay the good lines of a trace that has bad ones\n"
           "  --compare-times      also compare the clock readings the library writes back\n"
           "  --no-prime           leave the virtual printer as it is: neither the site's state nor its clock\n"
           "  --clock now          prime the virtual printer, but leave its clock alone (default: --clock trace)\n"
           "  --strict             count differences in what names the printer itself as divergences\n"
           "                       (unique number, counters, totalizers, fiscal memory, clock) on a printer\n"
           "                       that could not be primed\n"
           "\n"
           "Exit code: 0 every call matched, 1 a call diverged, 2 bad input (nothing was called for a bad line).\n";
}

bool ParseReplayOptions(const std::vector<std::wstring>& arguments, ReplayOptions& options, std::string& error) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::wstring& argument = arguments[i];
        // The options that take a value take the next argument.
        const auto value = [&](std::wstring& into) {
            // An option that stands last has nothing to take: with the arguments "t.jsonl" and
            // "--jsonl", i is 1 and i + 1 is 2, the size, so the parse fails.
            if (i + 1 >= arguments.size()) {
                error = ToUtf8(argument) + " needs a value";
                return false;
            }
            // Moving i here keeps the loop from reading the value again as an argument of its own.
            // The value is taken whatever it looks like, even when it starts with two dashes.
            into = arguments[++i];
            return true;
        };
        if (argument == L"--help" || argument == L"-h" || argument == L"/?") {
            options.help = true;
        } else if (argument == L"--library") {
            if (!value(options.library)) return false;
        } else if (argument == L"--jsonl") {
            if (!value(options.jsonl)) return false;
        } else if (argument == L"--junit") {
            if (!value(options.junit)) return false;
        } else if (argument == L"--pace") {
            std::wstring pace;
            if (!value(pace)) return false;
            if (pace != L"recorded") {
                error = "--pace knows only \"recorded\", not \"" + ToUtf8(pace) + "\"";
                return false;
            }
            options.paceRecorded = true;
        } else if (argument == L"--only") {
            std::wstring list;
            if (!value(list)) return false;
            // The added comma ends the last name like the others, so the loop needs no extra case
            // for it: "A,,B" becomes "A,,B," and yields A, an empty name that is passed over, and
            // B.
            const std::string names = ToUtf8(list) + ",";
            for (std::size_t start = 0, comma; (comma = names.find(',', start)) != std::string::npos; start = comma + 1) {
                const std::string name = names.substr(start, comma - start);
                if (name.empty()) continue;
                // An index equal to kDeviceExportCount means the name is not known. Refusing it
                // here keeps a misspelt name from quietly leaving its calls out of the replay.
                if (device::FunctionIndex(name) == kDeviceExportCount) {
                    error = "--only: the library has no function \"" + name + "\"";
                    return false;
                }
                options.only.insert(name);
            }
            // A list of nothing but commas would leave the set empty, and an empty set means every
            // function. A second --only adds to the names of the first.
            if (options.only.empty()) {
                error = "--only needs at least one function name";
                return false;
            }
        } else if (argument == L"--stop-at-first") {
            options.stopAtFirst = true;
        } else if (argument == L"--with-messages") {
            options.withMessages = true;
        } else if (argument == L"--keep-going") {
            options.keepGoing = true;
        } else if (argument == L"--compare-times") {
            options.compareTimes = true;
        } else if (argument == L"--no-prime") {
            options.noPrime = true;
        } else if (argument == L"--strict") {
            options.strict = true;
        } else if (argument == L"--clock") {
            std::wstring clock;
            if (!value(clock)) return false;
            if (clock != L"now" && clock != L"trace") {
                error = "--clock knows only \"now\" and \"trace\", not \"" + ToUtf8(clock) + "\"";
                return false;
            }
            // Assigned in both cases, so that of two --clock options the later one counts.
            options.clockNow = clock == L"now";
        } else if (argument.rfind(L"--", 0) == 0) {
            // Searching from position 0 tests only the start of the argument. What does not start
            // with two dashes is taken as a trace.
            error = "unknown option " + ToUtf8(argument);
            return false;
        } else {
            // The first trace given is the one in play; the suite sets this field anew for each
            // script in its own copy of the options.
            if (options.traces.empty()) options.trace = argument;
            options.traces.push_back(argument);
        }
    }
    // A request for help needs no trace, but a bad option beside it has already failed above.
    if (!options.help && options.trace.empty()) {
        error = "no trace given";
        return false;
    }
    return true;
}
