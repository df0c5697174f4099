/*
 * Starts BrivantReplay.exe as a child process and brings back its exit code and text, with small
 * helpers for folders, files and lines. RunReplay finds the program through TestFolder, sends both
 * output streams to one file in the working folder, waits for the process and reads that file back
 * with ReadFile. It passes the folder and the call log through environment variables of the test
 * process itself, so runs must not overlap on several threads.
 */
#include "ReplayRun.h"

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>

std::wstring TestFolder() {
    wchar_t buffer[MAX_PATH] = {};
    const DWORD length = ::GetModuleFileNameW(nullptr, buffer, MAX_PATH);
    const std::wstring path(buffer, length);
    // The result has no closing separator, so callers add their own: C:\t\tests.exe gives C:\t.
    return path.substr(0, path.find_last_of(L"\\/"));
}

std::wstring NewFolder(const wchar_t* prefix) {
    // The counter keeps apart two folders made within the same tick.
    static int s_count = 0;
    wchar_t temp[MAX_PATH] = L"";
    ::GetTempPathW(MAX_PATH, temp);
    // Wine reuses process ids across sessions: the tick count keeps the folder new.
    const std::wstring folder = std::wstring(temp) + prefix + L"-" + std::to_wstring(::GetCurrentProcessId()) + L"-" +
                                std::to_wstring(::GetTickCount64()) + L"-" + std::to_wstring(++s_count);
    std::filesystem::create_directories(folder);
    return folder;
}

// Binary mode keeps \r\n as it stands, so offsets in the text match the file's size on disk. A
// file that cannot be opened reads as an empty string.
std::string ReadFile(const std::wstring& path) {
    std::ifstream file(std::filesystem::path(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

void WriteFile(const std::wstring& path, const std::string& content) {
    std::ofstream(std::filesystem::path(path), std::ios::binary | std::ios::trunc) << content;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // "a\r\n\nb" gives "a", "" and "b": empty lines inside the text stay, while a final line end
    // adds no empty line after it.
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

ReplayRun RunReplay(const std::wstring& arguments, const std::wstring& folder, const std::wstring& callLog) {
    ReplayRun run;
    // A file of its own per run: a helper process of Wine's may still hold the last one open.
    static int s_runs = 0;
    const std::wstring outputPath = folder + L"\\replay-output-" + std::to_wstring(++s_runs) + L".txt";
    // The TRUE makes the output handle inheritable; the child gets it only because CreateProcessW
    // is also told to pass handles on.
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    // A file, not a pipe: Wine's helper processes may hold a pipe open after the program ends.
    const HANDLE output = ::CreateFileW(outputPath.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, CREATE_ALWAYS, 0, nullptr);
    if (output == INVALID_HANDLE_VALUE) return run;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = nullptr;
    startup.hStdOutput = output;
    startup.hStdError = output;
    std::wstring command = L"\"" + TestFolder() + L"\\idle\\BrivantReplay.exe\" " + arguments;
    // The child inherits the environment: the printer's home, and where the idle library notes calls.
    wchar_t home[MAX_PATH] = L"";
    const bool hadHome = ::GetEnvironmentVariableW(L"BRIVANT_VP_HOME", home, MAX_PATH) != 0;
    ::SetEnvironmentVariableW(L"BRIVANT_VP_HOME", folder.c_str());
    ::SetEnvironmentVariableW(L"REPLAY_CALL_LOG", callLog.empty() ? nullptr : callLog.c_str());
    PROCESS_INFORMATION process{};
    // CreateProcessW may write into the command line, so it needs the string's own buffer and not
    // a constant.
    const BOOL started = ::CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr,
                                          folder.c_str(), &startup, &process);
    ::SetEnvironmentVariableW(L"REPLAY_CALL_LOG", nullptr);
    ::SetEnvironmentVariableW(L"BRIVANT_VP_HOME", hadHome ? home : nullptr);
    ::CloseHandle(output);
    // The exit code stays 0xFFFFFFFF and the output empty, which no test takes for a finished
    // replay.
    if (!started) return run;
    ::WaitForSingleObject(process.hProcess, 120000);
    DWORD code = 0;
    ::GetExitCodeProcess(process.hProcess, &code);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    run.exitCode = code;
    run.output = ReadFile(outputPath);
    return run;
}
