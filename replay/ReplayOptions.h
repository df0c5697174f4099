#pragma once
#include <set>
#include <string>
#include <vector>

// What the command line asks for.
struct ReplayOptions {
    std::wstring trace;                 // the CallTrace.jsonl or script to replay
    std::vector<std::wstring> traces;   // every one given, in order; `trace` is the one in play
    std::wstring junit;                 // empty: no JUnit report
    bool appendJsonl = false;           // a script after the first adds to the results file
    std::wstring library;               // empty: BrivantServiceLibrary.dll beside the replay program
    std::wstring jsonl;                 // empty: no results file
    std::set<std::string> only;         // empty: every function
    bool stopAtFirst = false;
    bool paceRecorded = false;
    bool withMessages = false;
    bool keepGoing = false;
    bool compareTimes = false;
    bool noPrime = false;               // neither the site's state nor its clock, even where the library offers them
    bool clockNow = false;              // the site's state, but the printer's clock left alone
    bool strict = false;                // differences of another printer count as divergences
    bool help = false;
};

// Reads the arguments after the program's name; on failure `error` says which one and why.
bool ParseReplayOptions(const std::vector<std::wstring>& arguments, ReplayOptions& options, std::string& error);

// The text that --help prints.
const char* ReplayUsage();
