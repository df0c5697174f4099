#include "panel/PrinterPanel.h"

#include <commctrl.h>

#include <algorithm>
#include <atomic>
#include <string_view>

#include "framework/DatePicker.h"
#include "panel/PanelIds.h"
#include "values/DateTime.h"
#include "values/ErrorCodes.h"
#include "values/Widen.h"

namespace {

constexpr UINT_PTR kClockTimer = 1;
constexpr UINT_PTR kRefreshTimer = 2;
constexpr UINT_PTR kStateTimer = 3;
// A fast printer posts faster than anyone reads: the panel takes what came at most this often,
// so that it costs the printer little and a line still shows well within a tenth of a second.
constexpr DWORD kRefreshMs = 30;
// The state is read at a glance: a few times a second is enough, and a busy printer changes it at every call.
constexpr DWORD kStateStepMs = 200;
constexpr int kRollColumns = 40;
constexpr wchar_t kPanelClass[] = L"" PRINTER_PANEL_CLASS;
std::atomic<bool> s_shown{false};

// The library's own module: its resources and the reference that keeps it loaded, never the program's.
HMODULE ThisModule() {
    HMODULE self = nullptr;
    ::GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                         reinterpret_cast<LPCWSTR>(&ThisModule), &self);
    return self;
}

// The class the template names: a dialog class, so that the dialog manager runs the panel as any dialog.
bool RegisterPanelClass(HINSTANCE instance) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = &::DefDlgProcW;
    windowClass.cbWndExtra = DLGWINDOWEXTRA;
    windowClass.hInstance = instance;
    windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kPanelClass;
    return ::RegisterClassExW(&windowClass) != 0 || ::GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

// The largest fixed-pitch font whose line is at most `lineHeight` pixels and of which `columns`
// fit into `width`: the template gives the places, and the font follows them at any DPI.
fw::CGdiObject FixedFont(HWND window, int lineHeight, int columns, int width) {
    const HDC dc = ::GetDC(window);
    fw::CGdiObject font;
    for (int height = lineHeight; height > 1; --height) {
        // A positive height is the whole line, leading included.
        font.reset(::CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                 CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, FIXED_PITCH | FF_MODERN, L"Courier New"));
        TEXTMETRICW metrics{};
        const HGDIOBJ before = ::SelectObject(dc, font.get());
        ::GetTextMetricsW(dc, &metrics);
        ::SelectObject(dc, before);
        // The height asked for is not always the height given: the font's own metrics decide.
        if (metrics.tmHeight <= lineHeight && columns * metrics.tmAveCharWidth <= width) break;
    }
    ::ReleaseDC(window, dc);
    return font;
}

std::wstring Answer(int code) { return std::to_wstring(code) + L" " + vp::ErrorText(code); }

struct ProgramWindowSearch {
    HWND panel;
    HWND found;
};

// A lambda does not convert to a WINAPI callback on i686: a function of its own.
BOOL CALLBACK VisitForProgramWindow(HWND hwnd, LPARAM param) {
    auto& search = *reinterpret_cast<ProgramWindowSearch*>(param);
    DWORD process = 0;
    ::GetWindowThreadProcessId(hwnd, &process);
    if (hwnd == search.panel || process != ::GetCurrentProcessId() || !::IsWindowVisible(hwnd) ||
        ::GetWindow(hwnd, GW_OWNER))
        return TRUE;
    search.found = hwnd;
    return FALSE;
}

// The program's main window: the visible window of this process that no other window owns, and
// not the panel.
HWND ProgramWindow(HWND panel) {
    ProgramWindowSearch search{panel, nullptr};
    ::EnumWindows(&VisitForProgramWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Beside the program's window, right of it or else left of it, on the program's monitor; where
// neither side has room, at the monitor's right edge.
RECT PlaceBesideProgram(HWND panel, SIZE size) {
    const HWND program = ProgramWindow(panel);
    RECT beside{};
    if (program) ::GetWindowRect(program, &beside);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    ::GetMonitorInfoW(::MonitorFromRect(&beside, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& work = monitor.rcWork;
    LONG left = work.right - size.cx;
    if (program && beside.right + size.cx <= work.right) left = beside.right;
    else if (program && beside.left - size.cx >= work.left) left = beside.left - size.cx;
    left = std::max(left, work.left);
    const LONG top = std::max(work.top, std::min<LONG>(program ? beside.top : work.top, work.bottom - size.cy));
    return RECT{left, top, left + size.cx, top + size.cy};
}

}  // namespace

const fw::MessageMap<CPrinterPanel> CPrinterPanel::kMessages{
    .commands = {{IDC_PANEL_PAPER_OUT, BN_CLICKED, &CPrinterPanel::OnPaperOut},
                 {IDC_PANEL_COVER_OPEN, BN_CLICKED, &CPrinterPanel::OnCoverOpen},
                 {IDC_PANEL_NO_ANSWER, BN_CLICKED, &CPrinterPanel::OnNoAnswer},
                 {IDC_PANEL_DELAY_SET, BN_CLICKED, &CPrinterPanel::OnDelaySet},
                 {IDC_PANEL_CLOCK_SET, BN_CLICKED, &CPrinterPanel::OnClockSet},
                 {IDC_PANEL_CLOCK_RESET, BN_CLICKED, &CPrinterPanel::OnClockReset}},
};

CPrinterPanel::CPrinterPanel(CPanelFeed& feed)
    : CDialogBase(IDD_PRINTER_PANEL, ThisModule()),
      m_feed(feed),
      m_refreshPacer(kRefreshTimer, kRefreshMs),
      m_statePacer(kStateTimer, kStateStepMs) {}

bool CPrinterPanel::Show(CPanelFeed& feed) {
    if (s_shown.exchange(true)) return true;
    // The thread's own reference keeps the library loaded while its window is open.
    HMODULE held = nullptr;
    ::GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, reinterpret_cast<LPCWSTR>(&ThisModule), &held);
    HANDLE thread = ::CreateThread(nullptr, 0, &CPrinterPanel::Run, &feed, 0, nullptr);
    if (!thread) {
        ::FreeLibrary(held);
        s_shown = false;
        return false;
    }
    ::CloseHandle(thread);
    return true;
}

DWORD WINAPI CPrinterPanel::Run(void* feed) {
    const HINSTANCE instance = ThisModule();
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_DATE_CLASSES | ICC_STANDARD_CLASSES};
    ::InitCommonControlsEx(&controls);
    {
        CPrinterPanel panel(*static_cast<CPanelFeed*>(feed));
        // No window: a panel asked for later may try again.
        if (!RegisterPanelClass(instance) || !panel.Create(nullptr)) s_shown = false;
        MSG message;
        while (panel.Hwnd() && ::GetMessageW(&message, nullptr, 0, 0) > 0) {
            if (::IsDialogMessageW(panel.Hwnd(), &message)) continue;
            ::TranslateMessage(&message);
            ::DispatchMessageW(&message);
        }
    }
    // The class goes with its window: a library loaded anew registers it from its own place.
    ::UnregisterClassW(kPanelClass, instance);
    ::FreeLibraryAndExitThread(instance, 0);
}

bool CPrinterPanel::OnInitDialog() {
    // The totals' place holds one line per rate, the roll's a paper's width: the font fits both.
    RECT totals{};
    ::GetClientRect(Item(IDC_PANEL_TOTALS), &totals);
    m_roll.Attach(Item(IDC_PANEL_ROLL), Item(IDC_PANEL_ROLL_BAR));
    m_fixed = FixedFont(Hwnd(), static_cast<int>(totals.bottom / static_cast<LONG>(device::kRateLetterCount)), kRollColumns,
                        m_roll.TextWidth());
    const auto fixed = reinterpret_cast<WPARAM>(m_fixed.get());
    ::SendMessageW(Item(IDC_PANEL_TOTALS), WM_SETFONT, fixed, FALSE);
    m_roll.SetFont(static_cast<HFONT>(m_fixed.get()));
    ShowText(IDC_PANEL_PAPER_OUT_CODE, Answer(vp::kPaperOut));
    ShowText(IDC_PANEL_COVER_OPEN_CODE, Answer(vp::kCoverOpen));
    ShowText(IDC_PANEL_NO_ANSWER_CODE, Answer(vp::kNoAnswer));

    RECT window{};
    ::GetWindowRect(Hwnd(), &window);
    const RECT place = PlaceBesideProgram(Hwnd(), SIZE{window.right - window.left, window.bottom - window.top});
    ::SetWindowPos(Hwnd(), nullptr, place.left, place.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_feed.TakeState(m_state);
    ShowState();
    const DateTime now = PrinterNow(m_state.clockOffsetSeconds);
    SYSTEMTIME clock{};
    clock.wYear = static_cast<WORD>(now.year);
    clock.wMonth = static_cast<WORD>(now.month);
    clock.wDay = static_cast<WORD>(now.day);
    clock.wHour = static_cast<WORD>(now.hour);
    clock.wMinute = static_cast<WORD>(now.minute);
    clock.wSecond = static_cast<WORD>(now.second);
    fw::CDatePicker(Item(IDC_PANEL_CLOCK_DATE)).SetTime(clock);
    fw::CDatePicker(Item(IDC_PANEL_CLOCK_TIME)).SetTime(clock);
    ::SetTimer(Hwnd(), kClockTimer, 1000, nullptr);
    ::ShowWindow(Hwnd(), SW_SHOWNOACTIVATE);
    m_feed.Attach(Hwnd());
    return false;   // the focus stays where it is: the panel opens beside the program without taking it
}

bool CPrinterPanel::OnMessage(UINT message, WPARAM wParam, LPARAM, LRESULT&) {
    switch (message) {
    case CPanelFeed::kMessage:
        OnFeed();
        return true;
    case WM_TIMER:
        OnTimer(wParam);
        return true;
    case WM_VSCROLL:
        m_roll.Scroll(wParam);
        return true;
    case WM_PAINT:
        OnPaint();
        return true;
    case WM_CLOSE:
        DestroyWindow();
        return true;
    case WM_DESTROY:
        OnDestroy();
        return false;
    default:
        return false;
    }
}

void CPrinterPanel::OnPaperOut() { Write(ini::kFaults, ini::kPaperOut, Checked(IDC_PANEL_PAPER_OUT)); }
void CPrinterPanel::OnCoverOpen() { Write(ini::kFaults, ini::kCoverOpen, Checked(IDC_PANEL_COVER_OPEN)); }
void CPrinterPanel::OnNoAnswer() { Write(ini::kFaults, ini::kNoAnswer, Checked(IDC_PANEL_NO_ANSWER)); }

void CPrinterPanel::OnDelaySet() {
    wchar_t text[32] = L"";
    ::GetDlgItemTextW(Hwnd(), IDC_PANEL_DELAY, text, 32);
    Write(ini::kFaults, ini::kLineDelay, text);
}

void CPrinterPanel::OnClockSet() {
    const auto date = fw::CDatePicker(Item(IDC_PANEL_CLOCK_DATE)).Time();
    const auto time = fw::CDatePicker(Item(IDC_PANEL_CLOCK_TIME)).Time();
    if (!date || !time) return;
    SYSTEMTIME wanted = *date;
    wanted.wHour = time->wHour;
    wanted.wMinute = time->wMinute;
    wanted.wSecond = time->wSecond;
    wanted.wMilliseconds = 0;
    SYSTEMTIME now{};
    ::GetLocalTime(&now);
    now.wMilliseconds = 0;   // the printer's clock counts whole seconds: else it would show a second less
    FILETIME wantedTicks{}, currentTicks{};
    ::SystemTimeToFileTime(&wanted, &wantedTicks);
    ::SystemTimeToFileTime(&now, &currentTicks);
    const auto ticks = [](const FILETIME& f) { return (static_cast<long long>(f.dwHighDateTime) << 32) | f.dwLowDateTime; };
    Write(ini::kPrinter, ini::kClockOffset, std::to_wstring((ticks(wantedTicks) - ticks(currentTicks)) / 10'000'000));
}

void CPrinterPanel::OnClockReset() { Write(ini::kPrinter, ini::kClockOffset, L"0"); }

void CPrinterPanel::OnFeed() {
    if (m_refreshPacer.Ready(Hwnd())) TakeFeed();
}

void CPrinterPanel::OnTimer(UINT_PTR timer) {
    if (timer == kRefreshTimer) {
        TakeFeed();
    } else if (timer == kStateTimer) {
        TakeState();
    } else if (timer == kClockTimer) {
        ShowClock();
    }
}

void CPrinterPanel::OnPaint() {
    PAINTSTRUCT paint;
    const HDC dc = ::BeginPaint(Hwnd(), &paint);
    RECT frame = m_roll.Frame();
    ::DrawEdge(dc, &frame, EDGE_SUNKEN, BF_RECT);
    ::EndPaint(Hwnd(), &paint);
}

void CPrinterPanel::OnDestroy() {
    m_feed.Detach();
    s_shown = false;   // a panel asked for from now on is a new one
    ::KillTimer(Hwnd(), kClockTimer);
    ::PostQuitMessage(0);
}

void CPrinterPanel::TakeFeed() {
    m_refreshPacer.Done(Hwnd());
    m_roll.Add(m_feed.TakeLines());
    if (m_statePacer.Ready(Hwnd())) TakeState();
}

void CPrinterPanel::TakeState() {
    m_statePacer.Done(Hwnd());
    if (m_feed.TakeState(m_state)) {
        m_checked.clear();
        ShowState();
    }
}

void CPrinterPanel::ShowState() {
    const PanelState& s = m_state;
    ShowText(IDC_PANEL_RECEIPT, s.receiptOpen ? L"otwarty, pozycji " + std::to_wstring(s.receiptLines) + L", razem " + s.receiptTotal
                                              : L"zamknięty");
    ShowText(IDC_PANEL_COUNTERS, L"paragony " + std::to_wstring(s.receipts) + L", raporty dobowe " + std::to_wstring(s.dailyReports));
    ShowText(IDC_PANEL_FREE_RECORDS, L"wolnych rekordów " + std::to_wstring(s.freeRecords));
    std::wstring totals;
    for (std::size_t index = 0; index < device::kRateLetterCount; ++index) {
        const int i = static_cast<int>(index);
        std::wstring rate = i >= s.rateCount ? L"--" : s.rates[index] == L"ZW" ? L"zw." : s.rates[index] + L"%";
        std::wstring left = std::wstring(1, static_cast<wchar_t>(device::kRateLetters[index])) + L"  " + rate;
        const std::wstring total = i < s.rateCount ? s.totals[index] : L"";
        totals += left + std::wstring(left.size() + total.size() < 22 ? 22 - left.size() - total.size() : 1, L' ') + total + L"\r\n";
    }
    ShowText(IDC_PANEL_TOTALS, totals);
    ShowText(IDC_PANEL_LAST_ANSWER, s.lastAnswer);
    const Configuration& c = s.config;
    ::CheckDlgButton(Hwnd(), IDC_PANEL_PAPER_OUT, c.faultPaperOut ? BST_CHECKED : BST_UNCHECKED);
    ::CheckDlgButton(Hwnd(), IDC_PANEL_COVER_OPEN, c.faultCoverOpen ? BST_CHECKED : BST_UNCHECKED);
    ::CheckDlgButton(Hwnd(), IDC_PANEL_NO_ANSWER, c.faultNoAnswer ? BST_CHECKED : BST_UNCHECKED);
    if (::GetFocus() != Item(IDC_PANEL_DELAY)) ShowText(IDC_PANEL_DELAY, std::to_wstring(c.lineDelayMs));
    std::wstring notices;
    for (const std::wstring& notice : m_checked.empty() ? s.notices : m_checked) notices += notice + L"\r\n";
    ShowText(IDC_PANEL_NOTICES, notices);
    ShowClock();
}

void CPrinterPanel::ShowClock() {
    const DateTime now = PrinterNow(m_state.clockOffsetSeconds);
    ShowText(IDC_PANEL_CLOCK, Widen(now.Text()));
    std::wstring day = L"brak sprzedaży";
    if (!m_state.openDay.empty()) {
        day = m_state.openDay;
        if (Widen(now.DateText()) != m_state.openDay) day += L" - wymagany raport dobowy";
    }
    ShowText(IDC_PANEL_OPEN_DAY, day);
}

// Set only when it changed: a static redraws at every text it is given, and the state comes often.
void CPrinterPanel::ShowText(int id, const std::wstring& text) const {
    wchar_t shown[64] = L"";
    const HWND item = Item(id);
    ::GetWindowTextW(item, shown, 64);
    if (shown != text || text.size() >= 63) ::SetWindowTextW(item, text.c_str());
}

const wchar_t* CPrinterPanel::Checked(int id) const {
    return ::IsDlgButtonChecked(Hwnd(), id) == BST_CHECKED ? L"1" : L"0";
}

void CPrinterPanel::Write(const wchar_t* section, const wchar_t* key, const std::wstring& value) {
    if (m_state.home.empty()) return;
    ::WritePrivateProfileStringW(section, key, value.c_str(), CConfiguration::Path(m_state.home).c_str());
    // The printer takes the change at its next command; what it will refuse is shown at once.
    m_state.config = CConfiguration::Load(m_state.home, m_state.config);
    m_checked = m_state.config.refused;
    if (m_checked.empty() && std::wstring_view(key) == ini::kClockOffset) {
        // The clock shows the moment at once; the printer dates its next command by it.
        m_state.clockOffsetSeconds = m_state.config.clockOffsetSeconds;
        m_checked.push_back(L"zegar ustawiony na " + Widen(PrinterNow(m_state.clockOffsetSeconds).Text()));
    } else if (m_checked.empty()) {
        m_checked.push_back(std::wstring(key) + L"=" + value + L": obowiązuje od następnego rozkazu");
    }
    ShowState();
}
