/*
 * Gives a test its own temporary folder and its own load of the printer library, and removes both
 * afterwards. The library finds the folder through BRIVANT_VP_HOME, which is therefore set before
 * the port opens; Reload changes it between openings. The error box blocks the thread that shows
 * it, so a timer callback on that same thread reads and closes it, passing the result back through
 * the two variables below.
 */
#include "PrinterFixture.h"

#include <shellapi.h>

#include <atomic>

namespace {

// A timer callback takes no argument of the caller's, so the box's contents and the expected owner
// travel through these two. ShowErrorMessage resets both before each box.
ShownBox g_shown;
HWND g_owner = nullptr;

// Reads the box the library shows on this thread and closes it, as an operator would.
void CALLBACK AnswerBox(HWND, UINT, UINT_PTR timer, DWORD) {
    ::EnumThreadWindows(::GetCurrentThreadId(), [](HWND window, LPARAM) CALLBACK -> BOOL {
        wchar_t className[16] = L"";
        ::GetClassNameW(window, className, 16);
        // #32770 is the window class of dialogs, message boxes included. TRUE moves on to the
        // thread's next window.
        if (std::wstring(className) != L"#32770") return TRUE;
        wchar_t text[256] = L"";
        ::GetWindowTextW(window, text, 256);
        g_shown.caption = text;
        ::GetDlgItemTextW(window, 0xFFFF, text, 256);
        // 0xFFFF is the id a message box gives its text control.
        g_shown.text = text;
        // With no owner expected, a box without one counts as a match, since both sides are null.
        g_shown.owned = ::GetWindow(window, GW_OWNER) == g_owner;
        ::PostMessageW(window, WM_COMMAND, IDOK, 0);
        // The OK is posted and not sent, so the box closes from its own message loop after this
        // callback has returned.
        return FALSE;
    }, 0);
    // An empty caption means no box was found yet, so the timer goes on ticking.
    if (!g_shown.caption.empty()) ::KillTimer(nullptr, timer);
}

}  // namespace

ShownBox PrinterFixture::ShowErrorMessage(const char* title, int code, HWND owner) {
    g_shown = {};
    g_owner = owner;
    // Started before the call, because ErrorMessage returns only once the box is closed; the box's
    // message loop delivers the ticks. The timer is killed again afterwards in case no box
    // appeared.
    const UINT_PTR timer = ::SetTimer(nullptr, 0, 50, &AnswerBox);
    EXPECT_EQ(device.ErrorMessage(title, code), 0);
    ::KillTimer(nullptr, timer);
    return g_shown;
}

std::string ReadFileBytes(const std::wstring& path) {
    // Write sharing is needed to read a file that another process holds open for writing, as the
    // sale loop does with "confirmed". A file that cannot be opened reads as empty.
    HANDLE file = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return {};
    std::string data;
    char buffer[4096];
    DWORD got = 0;
    while (::ReadFile(file, buffer, sizeof(buffer), &got, nullptr) && got > 0) data.append(buffer, got);
    ::CloseHandle(file);
    return data;
}

void WriteFileBytes(const std::wstring& path, const std::string& bytes) {
    HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    ::CloseHandle(file);
}

std::wstring PrinterFixture::ProgramFolder() {
    wchar_t path[MAX_PATH] = L"";
    ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path);
    // Keeps the trailing backslash, so callers append a file name directly: C:\build\tests.exe
    // gives C:\build\.
    return folder.substr(0, folder.find_last_of(L'\\') + 1);
}

std::wstring PrinterFixture::NewFolder() {
    static std::atomic<int> counter{0};
    wchar_t temp[MAX_PATH] = L"";
    ::GetTempPathW(MAX_PATH, temp);
    // Process ids repeat from one Wine session to the next: a name already taken holds files of
    // an earlier run, so the next one is tried until the folder is really new.
    std::wstring folder;
    do {
        // For process 412 the first name is vp-412-1, and if that is taken, vp-412-2. The counter
        // is shared by all calls in the process.
        folder = std::wstring(temp) + L"vp-" + std::to_wstring(::GetCurrentProcessId()) + L"-" + std::to_wstring(++counter);
    } while (!::CreateDirectoryW(folder.c_str(), nullptr) && ::GetLastError() == ERROR_ALREADY_EXISTS);
    return folder;
}

void PrinterFixture::RemoveFolder(const std::wstring& folder) {
    // The shell takes a list of paths closed by an empty one, so the string must end in two nulls:
    // this one and the one c_str adds.
    std::wstring from = folder + L'\0';
    SHFILEOPSTRUCTW operation{};
    operation.wFunc = FO_DELETE;
    operation.pFrom = from.c_str();
    operation.fFlags = FOF_NO_UI;
    ::SHFileOperationW(&operation);
}

void PrinterFixture::SetUp() {
    m_folder = NewFolder();
    ::SetEnvironmentVariableW(L"BRIVANT_VP_HOME", m_folder.c_str());
    ::SetCurrentDirectoryW(m_folder.c_str());
    module = ::LoadLibraryW((ProgramFolder() + L"BrivantServiceLibrary.dll").c_str());
    ASSERT_NE(module, nullptr);
    // Holds a value only when binding failed, and the assertion below prints it.
    const auto missing = BindDeviceExports(module, device);
    ASSERT_FALSE(missing) << *missing;
}

void PrinterFixture::TearDown() {
    if (module) {
        // Must come before the library is freed, as the table points into it.
        device.Port_Close();
        ::FreeLibrary(module);
    }
    ::SetCurrentDirectoryW(ProgramFolder().c_str());
    // The current directory was moved away first, because Windows does not remove a folder that a
    // process is standing in.
    RemoveFolder(m_folder);
}

void PrinterFixture::Configure(const wchar_t* section, const wchar_t* key, const wchar_t* value) {
    ::WritePrivateProfileStringW(section, key, value, (m_folder + L"\\BrivantServiceLibrary.ini").c_str());
}

bool PrinterFixture::Connect() {
    device.Port_Close();
    if (device.Port_Open("COM1", 9600) != 0) return false;
    GetStatus_CashRegister_PARAMS status{};
    if (device.GetStatus_CashRegister(&status) != 0) return false;
    // The calls stop at the first code that is not 0. With the older command set the last one,
    // LBFSTRQ, answers -4, so Connect gives false there.
    if (device.LBSERM(3) != 0) return false;
    std::array<std::uint8_t, kLBFSTRQ_ReservedSize> buffer{};
    return device.LBFSTRQ(reinterpret_cast<LBFSTRQ_PARAMS*>(buffer.data())) == 0;
}

void PrinterFixture::Reload() {
    const std::wstring elsewhere = NewFolder();
    device.Port_Close();
    ::SetEnvironmentVariableW(L"BRIVANT_VP_HOME", elsewhere.c_str());
    const int openedElsewhere = Open();
    device.Port_Close();
    ::SetEnvironmentVariableW(L"BRIVANT_VP_HOME", m_folder.c_str());
    const int openedAgain = Open();
    RemoveFolder(elsewhere);
    // Checked only now: a failed ASSERT returns at once and would leave the variable on the other
    // folder and that folder on disk.
    ASSERT_EQ(openedElsewhere, 0);
    ASSERT_EQ(openedAgain, 0);
}

std::string PrinterFixture::Roll() const { return ReadFileBytes(m_folder + L"\\Wydruk.txt"); }

int PrinterFixture::Sale() {
    DefaultLine line;
    DefaultEnd end;
    // A code other than 0 ends the sale here, and the calls after it are not made.
    if (const int started = device.LBTRSHDR(0)) return started;
    if (const int added = device.LBTRSLN(&line.record)) return added;
    return device.LBTRXEND1(&end.record);
}
