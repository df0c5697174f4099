#pragma once
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/DemoApp.h"
#include "framework/Profile.h"
#include "support/MessageBoxRecorder.h"
#include "support/ModalAnswerer.h"

// Start-up against a scripted device library placed next to the test program, as the real
// one is placed next to BrivantDemo.exe.
class StartupFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Places the variant ("complete", "without_lbfeed", "without_two") next to the program.
    void PlaceLibrary(const wchar_t* variant);
    void Script(const char* function, std::vector<int> results);
    void SetStatusWord(std::uint32_t statusWord);
    std::string CallLog() const;
    // The calls of one function, as "Name(args)".
    std::vector<std::string> CallsOf(const std::string& function) const;

    bool Start();
    void Stop();
    // What the end of the message loop does: the main window goes, then the shut-down.
    static void EndRun(CDemoApp& run);
    std::vector<std::wstring> MenuBar() const;

    static std::wstring ProgramFolder();
    static fw::CProfile SavedSettings() { return fw::CProfile(L"Velnor - BrivantDemo", L"BrivantDemo"); }
    static void SaveSettings(int nameIndex, const std::wstring& name, int baudIndex, int baudRate);

    CDemoApp app;
    MessageBoxRecorder boxes;
    ModalAnswerer modal;

private:
    HMODULE m_script = nullptr;
    bool m_started = false;
};
