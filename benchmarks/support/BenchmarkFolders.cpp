#include "BenchmarkFolders.h"

#include <windows.h>

std::wstring BenchmarkFolder() {
    wchar_t exe[MAX_PATH] = L"";
    ::GetModuleFileNameW(nullptr, exe, MAX_PATH);
    const std::wstring path(exe);
    return path.substr(0, path.find_last_of(L'\\'));
}

std::string EnterRunFolder(int argc, char** argv, const char* prefix) {
    std::string folder;
    if (argc > 1) {
        folder = argv[1];
    } else {
        char temp[MAX_PATH] = "";
        ::GetTempPathA(MAX_PATH, temp);
        // Wine hands out the same process ids run after run: the moment keeps a run from
        // starting in the printer an earlier one left (whose clock may be ahead).
        folder = std::string(temp) + prefix + std::to_string(::GetCurrentProcessId()) + "-" + std::to_string(::GetTickCount64());
    }
    ::CreateDirectoryA(folder.c_str(), nullptr);
    ::SetEnvironmentVariableA("BRIVANT_VP_HOME", folder.c_str());
    ::SetCurrentDirectoryA(folder.c_str());
    return folder;
}
