/*
 * Places a scripted device library beside the test program, lets tests set its answers and reads
 * back the log of the calls it received. PlaceLibrary copies and loads the library, so it must
 * come before Script and SetStatusWord, which look up exports of the loaded copy. Start and Stop
 * enclose one run of the application, and TearDown ends that run before it frees and deletes the
 * library. The registry key and the library file are removed both before and after a test, so
 * settings and libraries do not carry over.
 */
#include "StartupFixture.h"

#include <utility>

#include "app/MainFrame.h"
#include "device/DeviceLibrary.h"
#include "support/MessagePump.h"

namespace {
// The last part repeats the name that SavedSettings gives to CProfile, so the two have to change
// together.
const wchar_t kCompanyKey[] = L"Software\\Velnor - BrivantDemo";
}

std::wstring StartupFixture::ProgramFolder() {
    wchar_t path[MAX_PATH] = L"";
    ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path);
    // Keeps the closing backslash, so that a file name can be appended directly. Without a
    // backslash in the path, npos + 1 is 0 and the result is empty.
    return folder.substr(0, folder.find_last_of(L'\\') + 1);
}

// Clears what an aborted run may have left, since its TearDown would not have run. The results are
// ignored, because there is often nothing to delete.
void StartupFixture::SetUp() {
    ::RegDeleteTreeW(HKEY_CURRENT_USER, kCompanyKey);
    ::DeleteFileW((ProgramFolder() + kDeviceLibraryName).c_str());
}

void StartupFixture::TearDown() {
    Stop();
    boxes.Clear();
    modal.Reset();
    // Windows does not delete the file of a loaded library, so this hold is given up before
    // DeleteFileW.
    if (m_script) ::FreeLibrary(std::exchange(m_script, nullptr));
    ::DeleteFileW((ProgramFolder() + kDeviceLibraryName).c_str());
    ::RegDeleteTreeW(HKEY_CURRENT_USER, kCompanyKey);
}

void StartupFixture::PlaceLibrary(const wchar_t* variant) {
    const std::wstring source = ProgramFolder() + L"..\\scripted-libraries\\" + variant + L"\\" + kDeviceLibraryName;
    const std::wstring target = ProgramFolder() + kDeviceLibraryName;
    // A fatal failure returns from this method only, not from the method that called it.
    ASSERT_TRUE(::CopyFileW(source.c_str(), target.c_str(), FALSE)) << "no scripted library at " << testing::PrintToString(source);
    // The test holds the library too, so that its script and call log outlive the program's use.
    if (m_script) ::FreeLibrary(std::exchange(m_script, nullptr));
    m_script = ::LoadLibraryW(target.c_str());
    ASSERT_NE(m_script, nullptr);
    reinterpret_cast<int (*)()>(reinterpret_cast<void (*)()>(::GetProcAddress(m_script, "Script_Reset")))();
}

void StartupFixture::Script(const char* function, std::vector<int> results) {
    using SetResults = int (*)(const char*, const int*, int);
    // The local vector is gone when this method returns, so the library has to take the values
    // during the call.
    const auto set = reinterpret_cast<SetResults>(reinterpret_cast<void (*)()>(::GetProcAddress(m_script, "Script_SetResults")));
    set(function, results.data(), static_cast<int>(results.size()));
}

void StartupFixture::SetStatusWord(std::uint32_t statusWord) {
    using SetStatus = int (*)(std::uint32_t);
    reinterpret_cast<SetStatus>(reinterpret_cast<void (*)()>(::GetProcAddress(m_script, "Script_SetStatusWord")))(statusWord);
}

std::string StartupFixture::CallLog() const {
    // Without a placed library there is no log to ask for, and the result is empty.
    if (!m_script) return {};
    using Log = int (*)(char*, int);
    const auto log = reinterpret_cast<Log>(reinterpret_cast<void (*)()>(::GetProcAddress(m_script, "Script_CallLog")));
    // The first call gives the length and one is added for the terminating null, which pop_back
    // removes again: a log of 12 characters uses a buffer of 13.
    std::string text(static_cast<std::size_t>(log(nullptr, 0)) + 1, '\0');
    log(text.data(), static_cast<int>(text.size()));
    text.pop_back();
    return text;
}

std::vector<std::string> StartupFixture::CallsOf(const std::string& function) const {
    std::vector<std::string> calls;
    const std::string log = CallLog();
    // Entries end in a semicolon: "Port_Close();LBSERM(3);" is cut into two calls, and text after
    // the last semicolon is ignored.
    for (std::size_t start = 0, end; (end = log.find(';', start)) != std::string::npos; start = end + 1) {
        const std::string call = log.substr(start, end - start);
        // The bracket is part of the comparison, so LBFSTRQ does not match LBFSTRQ27, and as the
        // name must start the entry, it does not match O_LBFSTRQ either.
        if (call.compare(0, function.size() + 1, function + "(") == 0) calls.push_back(call);
    }
    return calls;
}

bool StartupFixture::Start() {
    // Set before InitInstance, so that Stop runs the shut-down even after a failed start.
    m_started = true;
    return app.InitInstance();
}

void StartupFixture::Stop() {
    if (!m_started) return;
    // Cleared first, so that a Stop in the test followed by the one in TearDown ends the run once.
    m_started = false;
    EndRun(app);
}

void StartupFixture::EndRun(CDemoApp& run) {
    // A failed start may leave no main window, but ExitInstance is still called.
    if (run.MainWindow()) CloseMainWindow(run.MainWindow()->Hwnd());
    run.ExitInstance();
}

std::vector<std::wstring> StartupFixture::MenuBar() const {
    std::vector<std::wstring> entries;
    const HMENU menu = ::GetMenu(app.MainWindow()->Hwnd());
    for (int i = 0; i < ::GetMenuItemCount(menu); ++i) {
        wchar_t text[64] = L"";
        ::GetMenuStringW(menu, static_cast<UINT>(i), text, 64, MF_BYPOSITION);
        entries.push_back(text);
    }
    return entries;
}

// Stores the values unchecked, so that tests can save unusable ones such as an index of 0 or an
// empty name.
void StartupFixture::SaveSettings(int nameIndex, const std::wstring& name, int baudIndex, int baudRate) {
    const fw::CProfile profile = SavedSettings();
    profile.WriteInt(kSettingsSection, L"Name index", nameIndex);
    profile.WriteString(kSettingsSection, L"Name", name);
    profile.WriteInt(kSettingsSection, L"Baud rate index", baudIndex);
    profile.WriteInt(kSettingsSection, L"Baud rate", baudRate);
}
