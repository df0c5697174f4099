/*
 * Runs the program itself against the virtual printer's library in a new temporary folder and
 * notes what the printer answers. SetUp prepares the folder, the environment and the registry
 * before the program starts, then swaps entries of its device table for wrappers that call the
 * printer and record the result in DeviceFake, where Results reads it back. The helpers drive the
 * program by clicks and menu commands. TearDown undoes the process-wide settings and waits for the
 * library to unload.
 */
#include "support/VirtualPrinterFixture.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/MainFrame.h"
#include "framework/Profile.h"
#include "resources/resource.h"
#include "support/DeviceFake.h"
#include "support/MessagePump.h"
#include "support/DemoAppSeam.h"

namespace {

const wchar_t kCompanyKey[] = L"Software\\Velnor - BrivantDemo";
const wchar_t kPanelClass[] = L"BrivantVirtualPrinterPanel";   // the virtual printer's panel
// The printer's own entries. The wrappers are captureless lambdas, as only those convert to plain
// function pointers, so they reach the originals through a variable outside them.
DeviceFunctionTable s_printer;

int Noted(const char* function, int result) {
    DeviceFake::Instance().Record(function, {std::to_string(result)});
    return result;
}

// Each entry calls the printer's own function and notes its answer.
void NoteResults(DeviceFunctionTable& table) {
    // Copied before the first entry is replaced. On a table already wrapped, the copy would hold
    // the wrappers and each would call itself without end, so this runs once per freshly loaded
    // library.
    s_printer = table;
    table.LBSETHDR = [](const char* h, const char* r, const char* c) { return Noted("LBSETHDR", s_printer.LBSETHDR(h, r, c)); };
    table.LBSETPTU = [](LBSETPTU_PARAMS* p) { return Noted("LBSETPTU", s_printer.LBSETPTU(p)); };
    table.LBSENDCK = [](LBSENDCK_PARAMS* p) { return Noted("LBSENDCK", s_printer.LBSENDCK(p)); };
    table.LBTRSHDR = [](std::uint8_t n) { return Noted("LBTRSHDR", s_printer.LBTRSHDR(n)); };
    table.LBTRSLN = [](LBTRSLN_PARAMS* p) { return Noted("LBTRSLN", s_printer.LBTRSLN(p)); };
    table.O_LBTRSLN = [](LBTRSLN_PARAMS* p) { return Noted("O_LBTRSLN", s_printer.O_LBTRSLN(p)); };
    table.LBDEP_P = [](LBDEP_PARAMS* p) { return Noted("LBDEP_P", s_printer.LBDEP_P(p)); };
    table.LBTRXEND1 = [](LBTRXEND1_PARAMS* p) { return Noted("LBTRXEND1", s_printer.LBTRXEND1(p)); };
    table.O_LBTRXEND = [](O_LBTRXEND_PARAMS* p) { return Noted("O_LBTRXEND", s_printer.O_LBTRXEND(p)); };
    table.O_LBTREXIT = [] { return Noted("O_LBTREXIT", s_printer.O_LBTREXIT()); };
    table.LBFSTRQ = [](LBFSTRQ_PARAMS* p) { return Noted("LBFSTRQ", s_printer.LBFSTRQ(p)); };
    table.LBFSTRQ24 = [](LBFSTRQ24_PARAMS* p) { return Noted("LBFSTRQ24", s_printer.LBFSTRQ24(p)); };
    table.LBFSTRQ26 = [](std::int32_t n) { return Noted("LBFSTRQ26", s_printer.LBFSTRQ26(n)); };
    table.LBFSTRQ27 = [](LBFSTRQ27_PARAMS* p, std::uint8_t* t) { return Noted("LBFSTRQ27", s_printer.LBFSTRQ27(p, t)); };
    table.LBDAYREP = [](LBDAYREP_PARAMS* p) { return Noted("LBDAYREP", s_printer.LBDAYREP(p)); };
    table.LBFSKREP_R = [](LBFSKREP_R_PARAMS* p) { return Noted("LBFSKREP_R", s_printer.LBFSKREP_R(p)); };
    table.LBCSHREP2 = [](LBCSHREP2_PARAMS* p) { return Noted("LBCSHREP2", s_printer.LBCSHREP2(p)); };
    // A report would open the printer's own message box; note it instead.
    table.ErrorMessage = [](const char* title, int code) {
        return DeviceFake::Instance().Record("ErrorMessage", {TextArgument(title), std::to_string(code)});
    };
}

}  // namespace

void VirtualPrinterFixture::SetUp() {
    DeviceFake::Instance().Reset();
    wchar_t temp[MAX_PATH] = L"";
    ::GetTempPathW(MAX_PATH, temp);
    // The tick count tells apart runs of one process and the process id tells apart processes; a
    // name already taken makes CreateDirectoryW fail and stops the test.
    m_folder = std::wstring(temp) + L"brivant-run-" + std::to_wstring(::GetTickCount64()) + L"-" +
               std::to_wstring(::GetCurrentProcessId());
    ASSERT_TRUE(::CreateDirectoryW(m_folder.c_str(), nullptr));
    wchar_t previous[MAX_PATH] = L"";
    ::GetCurrentDirectoryW(MAX_PATH, previous);
    m_previousFolder = previous;
    ::SetCurrentDirectoryW(m_folder.c_str());
    ::SetEnvironmentVariableW(L"BRIVANT_VP_HOME", m_folder.c_str());

    if (withPanel) {
        ::WritePrivateProfileStringW(L"VirtualPrinter", L"Panel", L"1", (m_folder + L"\\BrivantServiceLibrary.ini").c_str());
    }
    ::RegDeleteTreeW(HKEY_CURRENT_USER, kCompanyKey);
    const fw::CProfile saved(L"Velnor - BrivantDemo", L"BrivantDemo");
    saved.WriteInt(kSettingsSection, L"Name index", 1);
    saved.WriteString(kSettingsSection, L"Name", L"COM1");
    saved.WriteInt(kSettingsSection, L"Baud rate index", 3);
    saved.WriteInt(kSettingsSection, L"Baud rate", 9600);
    // Last step before the start, so an override can replace the settings above. A fatal assertion
    // in it returns from the override alone, hence the check after it.
    BeforeStart(m_folder);
    if (HasFatalFailure()) return;

    ASSERT_TRUE(app.InitInstance());
    ASSERT_TRUE(boxes.Boxes().empty());
    // Done after InitInstance, so calls that the program makes while starting are not noted.
    NoteResults(DemoAppSeam::Device(app));
    frame = app.MainWindow()->Hwnd();
}

void VirtualPrinterFixture::TearDown() {
    // The panel's thread holds the library: the next test must get a library loaded anew.
    if (HWND panel = ::FindWindowW(kPanelClass, nullptr)) ::SendMessageW(panel, WM_CLOSE, 0, 0);
    // GoogleTest runs TearDown after a failed SetUp too, so there may be no main window.
    if (app.MainWindow()) CloseMainWindow(app.MainWindow()->Hwnd());
    app.ExitInstance();
    // Waits up to about 5 seconds, 500 rounds of 10 ms, and goes on even if the library is still
    // loaded.
    for (int i = 0; i < 500 && ::GetModuleHandleW(L"BrivantServiceLibrary.dll"); ++i) ::Sleep(10);
    ::SetCurrentDirectoryW(m_previousFolder.c_str());
    ::SetEnvironmentVariableW(L"BRIVANT_VP_HOME", nullptr);
    ::RegDeleteTreeW(HKEY_CURRENT_USER, kCompanyKey);
}

HWND VirtualPrinterFixture::Panel() {
    for (int i = 0; i < 500; ++i) {
        // Found while its thread still builds its controls; ready once shown and answering.
        const HWND panel = ::FindWindowW(kPanelClass, nullptr);
        if (panel && ::IsWindowVisible(panel) && ::SendMessageTimeoutW(panel, WM_NULL, 0, 0, SMTO_NORMAL, 2000, nullptr))
            return panel;
        PumpMessages(app);
        ::Sleep(10);
    }
    return nullptr;
}

HWND VirtualPrinterFixture::StartReceiptWithDefaultLine() {
    const HWND start = Open(IDM_TRANSACTION_START);
    // EXPECT instead of ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value.
    EXPECT_NE(start, nullptr);
    Click(start, IDC_LBTRSHDR_SEND);
    const HWND line = Open(IDM_TRANSACTION_LINE);
    EXPECT_NE(line, nullptr);
    Click(line, IDC_LBTRSLN_ADD);
    return start;
}

void VirtualPrinterFixture::SellReportAndReadStatus() {
    StartReceiptWithDefaultLine();
    const HWND end = Open(IDM_TRANSACTION_END);
    ASSERT_NE(end, nullptr);
    Click(end, IDC_LBTRXEND1_SEND);
    Click(end, IDC_LBTRXEND1_SEND);
    Command(IDM_DAILY_REPORT);
    Command(IDM_PERIODIC_REPORT_RECORDS);
    Command(IDM_FORM_PRINTOUT);
    const HWND status = Open(IDM_LONG_STATUS);
    ASSERT_NE(status, nullptr);
    Click(status, IDC_LBFSTRQREP_REFRESH);
}

// BM_CLICK is sent, not posted: the button's handler has finished, and its printer calls are
// noted, when this returns.
void VirtualPrinterFixture::Click(HWND window, int id) const {
    ::SendMessageW(::GetDlgItem(window, id), BM_CLICK, 0, 0);
}

// Fits the functions wrapped with Noted, which store the result as the first argument.
// ErrorMessage has its title there, and std::stoi throws on text that is not a number.
std::vector<int> VirtualPrinterFixture::Results(const std::string& function) const {
    std::vector<int> results;
    for (const DeviceCall& call : DeviceFake::Instance().CallsOf(function)) results.push_back(std::stoi(call.args[0]));
    return results;
}

// Binary mode keeps the line ends as the printer wrote them; a missing file reads as an empty
// string.
std::string VirtualPrinterFixture::PaperRoll() const {
    std::ifstream file(std::filesystem::path(m_folder + L"\\Wydruk.txt"), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}
