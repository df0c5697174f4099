// Drives the real program with the real virtual printer from outside, through window messages only,
// to every window the README shows. For each picture it prints "SHOT name left top right bottom"
// and waits for a line on its input, which tools/gallery sends once it has taken the picture.
//   gallery_driver.exe PRINTER_FOLDER NO_LIBRARY_FOLDER WRONG_LIBRARY_FOLDER
// Each folder holds BrivantDemo.exe; the first with the virtual printer, the third with a library
// that lacks the device functions.
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <cwchar>
#include <initializer_list>
#include <set>
#include <string>

#include "resources/resource.h"

namespace {

constexpr DWORD kPatienceMs = 20000;
constexpr wchar_t kSettingsKey[] = L"Software\\Velnor - BrivantDemo";
// Where the main window and the pictured window stand: side by side, nothing on top of either
// (in pixels at 100%; the screen of a gallery at another scaling is as much larger).
constexpr int kShotLeft = 660;
constexpr int kParkedLeft = 1480;
constexpr int kParkedTop = 440;

int Scaled(int pixelsAt96) {
    const HDC screen = ::GetDC(nullptr);
    const int dpi = ::GetDeviceCaps(screen, LOGPIXELSX);
    ::ReleaseDC(nullptr, screen);
    return ::MulDiv(pixelsAt96, dpi, 96);
}

[[noreturn]] void Fail(const std::wstring& what) {
    std::printf("FAIL %ls\n", what.c_str());
    std::fflush(stdout);
    std::exit(1);
}

std::wstring TextOf(HWND hwnd) {
    wchar_t text[512] = L"";
    ::GetWindowTextW(hwnd, text, 512);
    return text;
}

// The program under the driver: one started process and the windows of it already seen.
class Program {
public:
    explicit Program(const std::wstring& folder) : m_folder(folder) {
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        std::wstring command = L"\"" + folder + L"\\BrivantDemo.exe\"";
        if (!::CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &startup,
                              &m_process))
            Fail(L"cannot start " + command);
    }
    ~Program() {
        ::CloseHandle(m_process.hThread);
        ::CloseHandle(m_process.hProcess);
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // The next visible top-level window of the program that was not seen before, with the caption
    // given (a start-up may show its main window and a box in either order).
    HWND NewWindow(const wchar_t* what, const wchar_t* caption = nullptr) {
        const DWORD start = ::GetTickCount();
        while (::GetTickCount() - start < kPatienceMs) {
            Search search{m_process.dwProcessId, &m_seen, caption, nullptr};
            ::EnumWindows(&Program::Visit, reinterpret_cast<LPARAM>(&search));
            if (search.found) {
                m_seen.insert(search.found);
                ::Sleep(300);  // let it finish painting
                return search.found;
            }
            if (::WaitForSingleObject(m_process.hProcess, 50) == WAIT_OBJECT_0) Fail(L"the program ended before " + std::wstring(what));
        }
        Fail(std::wstring(L"no window: ") + what);
    }

    // Fails when the program opened a window nobody asked for (an error box after a send).
    void ExpectNoNewWindow(const wchar_t* after) {
        ::Sleep(400);
        Search search{m_process.dwProcessId, &m_seen, nullptr, nullptr};
        ::EnumWindows(&Program::Visit, reinterpret_cast<LPARAM>(&search));
        if (search.found) Fail(std::wstring(after) + L" opened \"" + TextOf(search.found) + L"\": " + BoxText(search.found));
    }

    void WaitForEnd() {
        if (::WaitForSingleObject(m_process.hProcess, kPatienceMs) != WAIT_OBJECT_0) Fail(L"the program did not end");
    }

    const std::wstring& Folder() const { return m_folder; }

private:
    struct Search {
        DWORD processId;
        std::set<HWND>* seen;
        const wchar_t* caption;
        HWND found;
    };

    static BOOL CALLBACK Visit(HWND hwnd, LPARAM context) {
        auto* search = reinterpret_cast<Search*>(context);
        DWORD processId = 0;
        ::GetWindowThreadProcessId(hwnd, &processId);
        if (processId != search->processId || !::IsWindowVisible(hwnd) || search->seen->count(hwnd)) return TRUE;
        if (search->caption && TextOf(hwnd) != search->caption) return TRUE;
        search->found = hwnd;
        return FALSE;
    }

    static std::wstring BoxText(HWND box) {
        std::wstring text;
        for (HWND child = ::GetWindow(box, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) text += TextOf(child) + L" ";
        return text;
    }

    std::wstring m_folder;
    PROCESS_INFORMATION m_process{};
    std::set<HWND> m_seen;
};

void CloseBox(HWND box) { ::PostMessageW(box, WM_COMMAND, IDOK, 0); }

// Moves a window that stays open below the main window, out of the way of the next picture.
void Park(HWND hwnd) { ::SetWindowPos(hwnd, nullptr, 0, Scaled(kParkedTop), 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE); }

// Asks tools/gallery for a picture of RECT on the screen and waits until it is taken.
void Picture(const char* name, const RECT& rect) {
    std::printf("SHOT %s %ld %ld %ld %ld\n", name, rect.left, rect.top, rect.right, rect.bottom);
    std::fflush(stdout);
    char line[64];
    if (!std::fgets(line, sizeof(line), stdin)) Fail(L"no answer from the picture taker");
}

void Shot(const char* name, HWND hwnd, int left = kShotLeft, int top = 0) {
    ::SetWindowPos(hwnd, HWND_TOP, Scaled(left), Scaled(top), 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
    ::SetForegroundWindow(hwnd);  // an active caption, as the operator sees the window in use
    ::RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    ::Sleep(300);
    RECT rect{};
    ::GetWindowRect(hwnd, &rect);
    Picture(name, rect);
}

// One picture of a part of the screen, with the windows given redrawn in that order, each above
// the ones before, none moved.
void ShotRect(const char* name, const RECT& rect, std::initializer_list<HWND> windows) {
    for (const HWND hwnd : windows) {
        ::SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        ::RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    }
    ::Sleep(300);
    Picture(name, rect);
}

// Sends a command as the menu or a button would; a handler that opens a modal box returns later,
// so the wait is bounded and the box is found as a new window.
void Command(HWND hwnd, int id) {
    DWORD_PTR result = 0;
    ::SendMessageTimeoutW(hwnd, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0, SMTO_NORMAL, 2000, &result);
}

void Select(HWND dialog, int comboId, int index) {
    ::SendDlgItemMessageW(dialog, comboId, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void ChooseConnection(HWND settings, int port, int baudRate) {
    Select(settings, IDC_PORT_SETTINGS_PORT, port);
    Select(settings, IDC_PORT_SETTINGS_BAUD_RATE, baudRate);
    Command(settings, IDOK);
}

void ExpandBranch(HWND tree, LPARAM first) {
    for (LPARAM item = first; item; item = ::SendMessageW(tree, TVM_GETNEXTITEM, TVGN_NEXT, item)) {
        ::SendMessageW(tree, TVM_EXPAND, TVE_EXPAND, item);
        ExpandBranch(tree, ::SendMessageW(tree, TVM_GETNEXTITEM, TVGN_CHILD, item));
    }
}

void ExpandAll(HWND tree) { ExpandBranch(tree, ::SendMessageW(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0)); }

std::wstring Full(const wchar_t* folder) {
    wchar_t path[MAX_PATH] = L"";
    ::GetFullPathNameW(folder, MAX_PATH, path, nullptr);
    return path;
}

void SetPrinterOption(const std::wstring& folder, const wchar_t* section, const wchar_t* key, const wchar_t* value) {
    const std::wstring ini = folder + L"\\BrivantServiceLibrary.ini";
    if (!::WritePrivateProfileStringW(section, key, value, ini.c_str())) Fail(L"cannot write " + ini);
}

// The first start: the settings, a port that does not answer, then a whole day of the printer
// (a sale, a daily report) with every command window on the current command set.
void CurrentCommandSet(const std::wstring& folder) {
    ::RegDeleteTreeW(HKEY_CURRENT_USER, kSettingsKey);
    Program program(folder);
    const HWND frame = program.NewWindow(L"main window", L"BrivantDemo");
    ::SetWindowPos(frame, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);

    HWND settings = program.NewWindow(L"settings", L"Ustawienia");
    Shot("settings", settings);
    ChooseConnection(settings, 1, 2);  // COM2: the virtual printer answers at COM1 only
    const HWND noAnswer = program.NewWindow(L"status error box");
    Shot("startup-no-answer", noAnswer);
    CloseBox(noAnswer);
    settings = program.NewWindow(L"settings again", L"Ustawienia");
    ChooseConnection(settings, 0, 2);  // COM1, 9600
    ::Sleep(1500);
    program.ExpectNoNewWindow(L"connecting");
    Shot("main-window", frame, 0, 0);
    Command(frame, IDM_SAVE_SETTINGS);

    Command(frame, IDM_SNOOPER);
    const HWND snooper = program.NewWindow(L"snooper");
    ::SetWindowPos(snooper, nullptr, Scaled(kParkedLeft), Scaled(400), 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);

    struct Step {
        int command;
        const char* name;
        int buttonBeforeShot;
        int buttonAfterShot;
    };
    const Step steps[] = {
        {IDM_HEADER, "header", 0, IDC_CLOSE},
        {IDM_VAT_RATES, "vat-rates", 0, IDC_CLOSE},
        {IDM_TRANSACTION_START, "transaction-start", 0, IDC_LBTRSHDR_SEND},
        {IDM_TRANSACTION_LINE, "transaction-line", IDC_LBTRSLN_ADD, 0},
        {IDM_DEPOSITS, "deposits", 0, IDC_CLOSE},
        {IDM_TRANSACTION_END, "transaction-end", 0, IDC_LBTRXEND1_SEND},
    };
    for (const Step& step : steps) {
        Command(frame, step.command);
        const HWND dialog = program.NewWindow(L"command window");
        if (step.buttonBeforeShot) {
            Command(dialog, step.buttonBeforeShot);
            program.ExpectNoNewWindow(L"a send");
        }
        Shot(step.name, dialog);
        if (step.buttonAfterShot) {
            Command(dialog, step.buttonAfterShot);
            program.ExpectNoNewWindow(L"a send");
        }
        if (step.buttonAfterShot != IDC_CLOSE) Park(dialog);
    }
    Command(frame, IDM_DAILY_REPORT);
    program.ExpectNoNewWindow(L"the daily report");
    Shot("snooper", snooper);
    ::SetWindowPos(snooper, nullptr, Scaled(kParkedLeft), Scaled(400), 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);

    Command(frame, IDM_LONG_STATUS);
    const HWND longStatus = program.NewWindow(L"long status");
    Command(longStatus, IDC_LBFSTRQREP_REFRESH);
    program.ExpectNoNewWindow(L"reading the long status");
    Shot("long-status", longStatus);
    Park(longStatus);
    Command(frame, IDM_FISCAL_MEMORY);
    const HWND fiscalMemory = program.NewWindow(L"fiscal memory");
    Command(fiscalMemory, IDC_LBFSTRQ_READ);
    program.ExpectNoNewWindow(L"reading the fiscal memory");
    ExpandAll(::GetDlgItem(fiscalMemory, IDC_LBFSTRQ_RECORDS));
    Shot("fiscal-memory", fiscalMemory);
    ::PostMessageW(frame, WM_CLOSE, 0, 0);
    program.WaitForEnd();
}

// The virtual printer's panel beside the program, on a screen of the run's size, with every window
// where it opens by itself: a sale in progress, the paper running out in the middle of it
// (switched in the panel), and the widest dialog, the transaction end, open.
void PrinterPanel(const std::wstring& folder) {
    constexpr int kPanelPaperOut = 101;   // the panel's own control
    const RECT screen{0, 0, Scaled(1280), Scaled(800)};
    SetPrinterOption(folder, L"VirtualPrinter", L"Panel", L"1");
    Program program(folder);
    const HWND frame = program.NewWindow(L"main window", L"BrivantDemo");
    const HWND panel = program.NewWindow(L"printer panel", L"Drukarka wirtualna");
    ::Sleep(1000);
    program.ExpectNoNewWindow(L"connecting");
    Command(frame, IDM_TRANSACTION_START);
    const HWND start = program.NewWindow(L"transaction start");
    Command(start, IDC_LBTRSHDR_SEND);
    program.ExpectNoNewWindow(L"the transaction start");
    Command(start, IDC_CLOSE);
    Command(frame, IDM_TRANSACTION_LINE);
    const HWND line = program.NewWindow(L"transaction line");
    for (int i = 0; i < 2; ++i) {
        Command(line, IDC_LBTRSLN_ADD);
        program.ExpectNoNewWindow(L"a line");
    }
    ShotRect("panel-sale", screen, {panel, frame, line});

    ::SendMessageW(::GetDlgItem(panel, kPanelPaperOut), BM_CLICK, 0, 0);
    ::SetForegroundWindow(line);
    Command(line, IDC_LBTRSLN_ADD);
    const HWND box = program.NewWindow(L"paper out box", L"LBTRSLN !");
    ShotRect("panel-paper-out", screen, {panel, frame, line, box});
    CloseBox(box);
    ::SendMessageW(::GetDlgItem(panel, kPanelPaperOut), BM_CLICK, 0, 0);

    Command(line, IDC_CLOSE);
    Command(frame, IDM_TRANSACTION_END);
    const HWND end = program.NewWindow(L"transaction end");
    ShotRect("panel-transaction-end", screen, {panel, frame, end});
    ::PostMessageW(frame, WM_CLOSE, 0, 0);
    program.WaitForEnd();
    SetPrinterOption(folder, L"VirtualPrinter", L"Panel", L"0");
}

void OlderCommandSet(const std::wstring& folder) {
    SetPrinterOption(folder, L"VirtualPrinter", L"CommandSet", L"older");
    Program program(folder);
    const HWND frame = program.NewWindow(L"main window", L"BrivantDemo");
    ::SetWindowPos(frame, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ::Sleep(1000);
    program.ExpectNoNewWindow(L"connecting");
    Shot("main-window-older", frame, 0, 0);
    Command(frame, IDM_TRANSACTION_END);
    Shot("transaction-end-older", program.NewWindow(L"older transaction end"));
    ::PostMessageW(frame, WM_CLOSE, 0, 0);
    program.WaitForEnd();
    SetPrinterOption(folder, L"VirtualPrinter", L"CommandSet", L"current");
}

// A start-up that shows one box and ends when it is closed.
void FailedStart(const std::wstring& folder, const char* name) {
    Program program(folder);
    const HWND box = program.NewWindow(L"failure box", L"Błąd !");
    Shot(name, box);
    CloseBox(box);
    program.WaitForEnd();
}

// Saved settings that name a port the computer does not have.
void PortCannotOpen(const std::wstring& folder) {
    const std::wstring key = std::wstring(kSettingsKey) + L"\\BrivantDemo\\Communication port settings";
    const DWORD numbers[][2] = {{1, 0}, {3, 9600}};
    ::RegSetKeyValueW(HKEY_CURRENT_USER, key.c_str(), L"Name index", REG_DWORD, &numbers[0][0], sizeof(DWORD));
    ::RegSetKeyValueW(HKEY_CURRENT_USER, key.c_str(), L"Name", REG_SZ, L"LPT1", sizeof(L"LPT1"));
    ::RegSetKeyValueW(HKEY_CURRENT_USER, key.c_str(), L"Baud rate index", REG_DWORD, &numbers[1][0], sizeof(DWORD));
    ::RegSetKeyValueW(HKEY_CURRENT_USER, key.c_str(), L"Baud rate", REG_DWORD, &numbers[1][1], sizeof(DWORD));
    Program program(folder);
    const HWND box = program.NewWindow(L"port error box", L"Błąd !");
    Shot("startup-port-error", box);
    CloseBox(box);
    Command(program.NewWindow(L"settings after the error", L"Ustawienia"), IDCANCEL);
    program.WaitForEnd();
}

void SecondInstance(const std::wstring& folder) {
    Program first(folder);
    const HWND firstFrame = first.NewWindow(L"main window", L"BrivantDemo");
    ::Sleep(1000);
    Program second(folder);
    const HWND box = second.NewWindow(L"mailslot box", L"Informacja...");
    Shot("startup-mailslot", box);
    CloseBox(box);
    const HWND secondFrame = second.NewWindow(L"second main window", L"BrivantDemo");
    ::Sleep(1000);
    second.ExpectNoNewWindow(L"the second start");
    ::PostMessageW(secondFrame, WM_CLOSE, 0, 0);
    second.WaitForEnd();
    ::PostMessageW(firstFrame, WM_CLOSE, 0, 0);
    first.WaitForEnd();
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 4) Fail(L"usage: gallery_driver PRINTER_FOLDER NO_LIBRARY_FOLDER WRONG_LIBRARY_FOLDER");
    const std::wstring printer = Full(argv[1]);
    CurrentCommandSet(printer);
    PrinterPanel(printer);
    OlderCommandSet(printer);
    SecondInstance(printer);
    PortCannotOpen(printer);
    FailedStart(Full(argv[2]), "startup-no-library");
    FailedStart(Full(argv[3]), "startup-missing-function");
    std::printf("DONE\n");
    std::fflush(stdout);
    return 0;
}
