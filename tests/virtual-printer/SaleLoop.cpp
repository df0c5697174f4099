// Sells the dialogs' default receipt again and again through the virtual printer, until it is
// killed. After each receipt the printer confirmed, it appends the receipt's number to
// "confirmed" in the folder, flushed, so that whoever kills it knows what was confirmed.
// Usage: vp_sale_loop <folder>
#include <windows.h>

#include <string>

#include "device/DeviceFunctionTable.h"
#include "support/SampleRecords.h"

int wmain(int argc, wchar_t** argv) {
    if (argc < 2) return 2;
    const std::wstring folder = argv[1];
    ::SetEnvironmentVariableW(L"BRIVANT_VP_HOME", folder.c_str());
    ::SetCurrentDirectoryW(folder.c_str());
    wchar_t exe[MAX_PATH] = L"";
    ::GetModuleFileNameW(nullptr, exe, MAX_PATH);
    std::wstring library(exe);
    library = library.substr(0, library.find_last_of(L'\\') + 1) + L"BrivantServiceLibrary.dll";
    HMODULE module = ::LoadLibraryW(library.c_str());
    DeviceFunctionTable device;
    if (module == nullptr || BindDeviceExports(module, device) || device.Port_Open("COM1", 9600) != 0) return 1;
    HANDLE confirmed = ::CreateFileW((folder + L"\\confirmed").c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                                     FILE_ATTRIBUTE_NORMAL, nullptr);
    if (confirmed == INVALID_HANDLE_VALUE) return 1;

    DefaultLine line;
    DefaultEnd end;
    for (;;) {
        if (device.LBTRSHDR(0) != 0 || device.LBTRSLN(&line.record) != 0 || device.LBTRXEND1(&end.record) != 0) return 1;
        GetStatus_CashRegister_PARAMS status{};
        if (device.GetStatus_CashRegister(&status) != 0) return 1;
        const std::string number = std::to_string(status.word3) + "\n";
        DWORD written = 0;
        ::WriteFile(confirmed, number.data(), static_cast<DWORD>(number.size()), &written, nullptr);
        ::FlushFileBuffers(confirmed);
    }
}
