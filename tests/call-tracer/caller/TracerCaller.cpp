// A program that calls the library through the tracer in a process of its own, for the tests
// of what the tracer leaves in its logs when a process ends:
//   tracer_caller FOLDER calls FIRST COUNT UNLOAD DELAY   COUNT calls LBFSTRQ26(FIRST + i), then
//       FreeLibrary when UNLOAD is 1, then DELAY ms of waiting, and a normal end
//   tracer_caller FOLDER dies HOW   one sales line that dies in the library as
//       Recording_CrashNext(HOW) says; for HOW 3 the call hangs on another thread and this one
//       ends the process
//   tracer_caller FOLDER fiscal COUNT   COUNT fiscal memory reads (LBFSTRQ27) into the same two
//       buffers, as a program reuses its buffers
#include <windows.h>

#include <string>

#include "device/DeviceFunctionTable.h"

namespace {

template <class Function>
Function Export(HMODULE module, const char* name) {
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(::GetProcAddress(module, name)));
}

DWORD WINAPI SalesLine(void* tracer) {
    LBTRSLN_PARAMS line{3, 0, "Chleb \xBFytni", {0, "2"}, 'A', {0, "2,50"}, {0, "5,00"}, {0, "0"}};
    Export<device::LBTRSLNFn>(static_cast<HMODULE>(tracer), "LBTRSLN")(&line);
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 4) return 2;
    const std::wstring folder = argv[1];
    const std::wstring mode = argv[2];
    const HMODULE tracer = ::LoadLibraryW((folder + L"\\BrivantServiceLibrary.dll").c_str());
    if (!tracer) return 3;
    if (mode == L"calls" && argc == 7) {
        const int first = _wtoi(argv[3]);
        const auto recordNumber = Export<device::LBFSTRQ26Fn>(tracer, "LBFSTRQ26");
        for (int i = 0; i < _wtoi(argv[4]); ++i) recordNumber(first + i);
        if (_wtoi(argv[5]) == 1) ::FreeLibrary(tracer);
        ::Sleep(static_cast<DWORD>(_wtoi(argv[6])));
        return 0;
    }
    if (mode == L"fiscal") {
        unsigned char record[kLBFSTRQ27_ReservedSize] = {};
        std::uint8_t kind = 0;
        const auto read = Export<device::LBFSTRQ27Fn>(tracer, "LBFSTRQ27");
        for (int i = 0; i < _wtoi(argv[3]); ++i) read(reinterpret_cast<LBFSTRQ27_PARAMS*>(record), &kind);
        return 0;
    }
    if (mode == L"dies") {
        // The same module as the tracer's real library: the switch reaches the library behind it.
        const HMODULE real = ::LoadLibraryW((folder + L"\\BrivantServiceLibrary.real.dll").c_str());
        if (!real) return 4;
        const int how = _wtoi(argv[3]);
        Export<int(__cdecl*)(int)>(real, "Recording_CrashNext")(how);
        if (how != 3) return static_cast<int>(SalesLine(tracer));
        ::CreateThread(nullptr, 0, &SalesLine, tracer, 0, nullptr);
        const auto hanging = Export<int(__cdecl*)()>(real, "Recording_Hanging");
        for (int waited = 0; !hanging() && waited < 60000; waited += 10) ::Sleep(10);
        return 0;
    }
    return 2;
}
