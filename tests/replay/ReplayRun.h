#pragma once
#include <string>
#include <vector>

// BrivantReplay.exe run as a user runs it: its own process, a working folder, and what it
// printed (standard output and error together).
struct ReplayRun {
    unsigned exitCode = 0xFFFFFFFF;
    std::string output;
};

// Runs the replay beside the test binary (in idle/, where the default library does nothing)
// with `arguments`, in `folder`, which is also the virtual printer's home. With `callLog` set,
// the idle library notes there each call that reaches it.
ReplayRun RunReplay(const std::wstring& arguments, const std::wstring& folder, const std::wstring& callLog = L"");

// The folder of the test binary.
std::wstring TestFolder();
// A new, empty folder under the temporary folder.
std::wstring NewFolder(const wchar_t* prefix);
std::string ReadFile(const std::wstring& path);
void WriteFile(const std::wstring& path, const std::string& content);
// The lines of a file, without their line ends.
std::vector<std::string> Lines(const std::string& text);
