#pragma once
#include <windows.h>

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "device/DeviceFunctionTable.h"
#include "support/SampleRecords.h"

// The library's error box as it showed it: read and closed at once, as an operator would.
struct ShownBox {
    std::wstring caption;
    std::wstring text;
    bool owned = false;   // by the window that was active
};

// Each test gets a fresh virtual printer: its own folder for the ini, the state and the
// printouts, and the library loaded anew by its full path and bound as the program binds it.
class PrinterFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes the ini before the port opens; keys of the [VirtualPrinter] and [Faults] sections.
    void Configure(const wchar_t* section, const wchar_t* key, const wchar_t* value);
    // What the program does at start-up on the current command set; true when all answered 0.
    bool Connect();
    int Open() { return device.Port_Open("COM1", 9600); }
    // Switches the printer to another folder and back, so that it reads its state from disk.
    void Reload();
    // A receipt of the default line and end, as the program's dialogs send them; the first code that is not 0.
    int Sale();

    std::wstring Folder() const { return m_folder; }
    std::wstring StatePath() const { return m_folder + L"\\BrivantServiceLibrary.state"; }
    std::wstring MemoryPath() const { return m_folder + L"\\BrivantServiceLibrary.fiscal"; }
    std::string Roll() const;   // Wydruk.txt as UTF-8
    // Calls ErrorMessage and reads the box it shows; `owner` is the window expected to own it.
    ShownBox ShowErrorMessage(const char* title, int code, HWND owner = nullptr);

    DeviceFunctionTable device;
    HMODULE module = nullptr;

    static std::wstring ProgramFolder();

public:
    static std::wstring NewFolder();
    static void RemoveFolder(const std::wstring& folder);

private:
    std::wstring m_folder;
};

std::string ReadFileBytes(const std::wstring& path);
void WriteFileBytes(const std::wstring& path, const std::string& bytes);
