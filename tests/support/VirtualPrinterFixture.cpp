#include "support/VirtualPrinterFixture.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/MainFrame.h"
#include "framework/Profile.h"
#include "resources/resource.h"
#include "support/DeviceFake.h"
#include "support/MessagePump.h"

namespace {

const wchar_t kCompanyKey[] = L"Software\\Velnor - BrivantDemo";
DeviceFunctionTable s_printer;

int Noted(const char* function, int result) {
    DeviceFake::Instance().Record(function, {std::to_string(result)});
    return result;
}

// Each entry calls the printer's own function and notes its answer.
void NoteResults(DeviceFunctionTable& table) {
    s_printer = table;
    table.LBSETHDR = [](const char* h, const char* r, const char* c) { return Noted("LBSETHDR", s_printer.LBSETHDR(h, r, c)); };
    table.LBSETPTU = [](LBSETPTU_PARAMS* p) { return Noted("LBSETPTU", s_printer.LBSETPTU(p)); };
    table.LBSENDCK = [](LBSENDCK_PARAMS* p) { return Noted("LBSENDCK", s_printer.LBSENDCK(p)); };
    table.LBTRSHDR = [](std::uint8_t n) { return Noted("LBTRSHDR", s_printer.LBTRSHDR(n)); };
    table.LBTRSLN = [](LBTRSLN_PARAMS* p) { return Noted("LBTRSLN", s_printer.LBTRSLN(p)); };
    table.O_LBTRSLN = [](LBTRSLN_PARAMS* p) { return Noted("O_LBTRSLN", s_printer.O_LBTRSLN(p)); };
    table.LBDEP_P = [](LBDEP_PARAMS* p) { return Noted("LBDEP_P", s_printer.LBDEP_P(p)); };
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
    m_folder = std::wstring(temp) + L"brivant-run-" + std::to_wstring(::GetTickCount64()) + L"-" +
               std::to_wstring(::GetCurrentProcessId());
    ASSERT_TRUE(::CreateDirectoryW(m_folder.c_str(), nullptr));
    wchar_t previous[MAX_PATH] = L"";
    ::GetCurrentDirectoryW(MAX_PATH, previous);
    m_previousFolder = previous;
    ::SetCurrentDirectoryW(m_folder.c_str());
    ::SetEnvironmentVariableW(L"BRIVANT_VP_HOME", m_folder.c_str());

    ::RegDeleteTreeW(HKEY_CURRENT_USER, kCompanyKey);
    const fw::CProfile saved(L"Velnor - BrivantDemo", L"BrivantDemo");
    saved.WriteInt(kSettingsSection, L"Name index", 1);
    saved.WriteString(kSettingsSection, L"Name", L"COM1");
    saved.WriteInt(kSettingsSection, L"Baud rate index", 3);
    saved.WriteInt(kSettingsSection, L"Baud rate", 9600);

    ASSERT_TRUE(app.InitInstance());
    ASSERT_TRUE(boxes.Boxes().empty());
    NoteResults(app.m_deviceFunctions);
}

void VirtualPrinterFixture::TearDown() {
    if (app.MainWindow()) CloseMainWindow(app.MainWindow()->Hwnd());
    app.ExitInstance();
    ::SetCurrentDirectoryW(m_previousFolder.c_str());
    ::SetEnvironmentVariableW(L"BRIVANT_VP_HOME", nullptr);
    ::RegDeleteTreeW(HKEY_CURRENT_USER, kCompanyKey);
}

HWND VirtualPrinterFixture::OpenDialog(UINT command) const {
    const HWND frame = app.MainWindow()->Hwnd();
    ::SendMessageW(frame, WM_COMMAND, command, 0);
    return ::GetActiveWindow() != frame ? ::GetActiveWindow() : nullptr;
}

HWND VirtualPrinterFixture::StartReceiptWithDefaultLine() const {
    const HWND start = OpenDialog(IDM_TRANSACTION_START);
    EXPECT_NE(start, nullptr);
    Click(start, IDC_LBTRSHDR_SEND);
    const HWND line = OpenDialog(IDM_TRANSACTION_LINE);
    EXPECT_NE(line, nullptr);
    Click(line, IDC_LBTRSLN_ADD);
    return start;
}

void VirtualPrinterFixture::Click(HWND dialog, int id) const {
    ::SendMessageW(::GetDlgItem(dialog, id), BM_CLICK, 0, 0);
}

std::vector<int> VirtualPrinterFixture::Results(const std::string& function) const {
    std::vector<int> results;
    for (const DeviceCall& call : DeviceFake::Instance().CallsOf(function)) results.push_back(std::stoi(call.args[0]));
    return results;
}

std::vector<std::string> VirtualPrinterFixture::ErrorReports() const { return DeviceFake::Instance().ErrorReports(); }

std::string VirtualPrinterFixture::PaperRoll() const {
    std::ifstream file(std::filesystem::path(m_folder + L"\\Wydruk.txt"), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}
