#include "panel/PrinterPanel.h"

#include <commctrl.h>

#include <algorithm>
#include <atomic>
#include <cwchar>
#include <string_view>

#include "framework/Dpi.h"
#include "values/DateTime.h"
#include "values/ErrorCodes.h"
#include "values/Widen.h"
#include "panel/PanelIds.h"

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
std::atomic<bool> s_shown{false};

HMODULE ThisModule() {
    HMODULE self = nullptr;
    ::GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                         reinterpret_cast<LPCWSTR>(&ThisModule), &self);
    return self;
}

std::wstring Answer(int code) { return std::to_wstring(code) + L" " + vp::ErrorText(code); }

std::wstring TextOf(HWND hwnd) {
    wchar_t text[64] = L"";
    ::GetWindowTextW(hwnd, text, 64);
    return text;
}

void SetText(HWND hwnd, const std::wstring& text) {
    if (TextOf(hwnd) != text || text.size() >= 63) ::SetWindowTextW(hwnd, text.c_str());
}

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

CPrinterPanel::CPrinterPanel(CPanelFeed& feed)
    : m_feed(feed), m_refreshPacer(kRefreshTimer, kRefreshMs), m_statePacer(kStateTimer, kStateStepMs) {}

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
    {
        CPrinterPanel panel(*static_cast<CPanelFeed*>(feed));
        panel.Create();
        if (!panel.m_hwnd) s_shown = false;   // no window: a panel asked for later may try again
        MSG message;
        while (panel.m_hwnd && ::GetMessageW(&message, nullptr, 0, 0) > 0) {
            if (::IsDialogMessageW(panel.m_hwnd, &message)) continue;
            ::TranslateMessage(&message);
            ::DispatchMessageW(&message);
        }
    }
    ::FreeLibraryAndExitThread(ThisModule(), 0);
}

void CPrinterPanel::Create() {
    const HINSTANCE instance = ThisModule();
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = &CPrinterPanel::Procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = panel::kWindowClass;
    ::RegisterClassExW(&windowClass);
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_DATE_CLASSES | ICC_STANDARD_CLASSES};
    ::InitCommonControlsEx(&controls);

    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    ::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
    m_font.reset(::CreateFontIndirectW(&metrics.lfMessageFont));
    ::CreateWindowExW(0, panel::kWindowClass, L"Drukarka wirtualna", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
                      CW_USEDEFAULT, CW_USEDEFAULT, 100, 100, nullptr, nullptr, instance, this);
}

LRESULT CALLBACK CPrinterPanel::Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* self = static_cast<CPrinterPanel*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->m_hwnd = hwnd;
        ::SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<CPrinterPanel*>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!self) return ::DefWindowProcW(hwnd, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        ::SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        self->m_hwnd = nullptr;
        return ::DefWindowProcW(hwnd, message, wParam, lParam);
    }
    return self->Handle(message, wParam, lParam);
}

HWND CPrinterPanel::Add(const wchar_t* kind, const wchar_t* text, DWORD style, int id, RECT at, bool fixed) {
    const DWORD edge = std::wstring(kind) == WC_EDITW || std::wstring(kind) == WC_LISTBOXW ? WS_EX_CLIENTEDGE : 0;
    HWND control = ::CreateWindowExW(edge, kind, text, WS_CHILD | WS_VISIBLE | style, at.left, at.top, at.right - at.left,
                                     at.bottom - at.top, m_hwnd, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                     ThisModule(), nullptr);
    ::SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(fixed ? m_fixed.get() : m_font.get()), FALSE);
    return control;
}

LRESULT CPrinterPanel::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE: {
            // Sizes follow the fonts and the window's DPI: the roll is exactly 40 columns of its font wide.
            const UINT dpi = fw::WindowDpi(m_hwnd);
            const auto px = [dpi](int pixels) { return fw::ScaleToDpi(pixels, dpi); };
            m_fixed.reset(::CreateFontW(-px(13), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                        CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, FIXED_PITCH | FF_MODERN, L"Courier New"));
            HDC dc = ::GetDC(m_hwnd);
            TEXTMETRICW fixed{}, text{};
            ::SelectObject(dc, m_fixed.get());
            ::GetTextMetricsW(dc, &fixed);
            ::SelectObject(dc, m_font.get());
            ::GetTextMetricsW(dc, &text);
            auto widthOf = [&](const wchar_t* longest) {
                SIZE size{};
                ::GetTextExtentPoint32W(dc, longest, static_cast<int>(std::wcslen(longest)), &size);
                return static_cast<int>(size.cx);
            };
            const int labelWidth = widthOf(L"Ostatnia odpowiedź:") + px(12);
            const int checkWidth = widthOf(L"Otwarta pokrywa") + px(28);
            const int answerWidth = widthOf(L"-35 Otwarta pokrywa drukarki") + px(8);
            ::ReleaseDC(m_hwnd, dc);
            const int line = text.tmHeight;
            const int row = line + px(10);
            const int gap = px(8);
            const int rollWidth = kRollColumns * fixed.tmAveCharWidth + ::GetSystemMetrics(SM_CXVSCROLL) + px(6);
            // The state and the switches first, the roll at the outer edge: beside the program, a
            // wide dialog of the program covers the panel's near side and leaves the roll's newest lines in view.
            const int right = gap;
            const int valueWidth = std::max<int>(30 * text.tmAveCharWidth, checkWidth + answerWidth - labelWidth);
            const int columnWidth = labelWidth + valueWidth + 2 * gap;
            auto at = [](int x, int y, int w, int h) { return RECT{x, y, x + w, y + h}; };

            int y = gap;
            const int stateTop = y;
            y += line + px(4);
            auto stateRow = [&](const wchar_t* label, int id, int height) {
                Add(WC_STATICW, label, SS_LEFT, -1, at(right + gap, y + px(2), labelWidth, line));
                Add(WC_STATICW, L"", SS_LEFT | SS_NOPREFIX, id, at(right + gap + labelWidth, y + px(2), valueWidth, height),
                    id == panel::kTotals);
                y += height + px(8);
            };
            stateRow(L"Zegar drukarki:", panel::kClock, line);
            stateRow(L"Dzień sprzedaży:", panel::kOpenDay, line);
            stateRow(L"Paragon:", panel::kReceipt, line);
            stateRow(L"Liczniki:", panel::kCounters, line);
            stateRow(L"Pamięć fiskalna:", panel::kFreeRecords, line);
            stateRow(L"Totalizery:", panel::kTotals, 7 * fixed.tmHeight);
            stateRow(L"Ostatnia odpowiedź:", panel::kLastAnswer, 2 * line);
            Add(WC_BUTTONW, L"Stan drukarki", BS_GROUPBOX, -1, at(right, stateTop, columnWidth, y - stateTop));

            y += gap;
            const int switchesTop = y;
            y += line + px(6);
            auto switchRow = [&](const wchar_t* label, int id, int code) {
                Add(WC_BUTTONW, label, BS_AUTOCHECKBOX | WS_TABSTOP, id, at(right + gap, y, checkWidth, row - px(4)));
                Add(WC_STATICW, Answer(code).c_str(), SS_LEFT | SS_NOPREFIX, -1,
                    at(right + gap + checkWidth, y + px(3), columnWidth - checkWidth - 2 * gap, line));
                y += row;
            };
            switchRow(L"Koniec papieru", panel::kPaperOut, vp::kPaperOut);
            switchRow(L"Otwarta pokrywa", panel::kCoverOpen, vp::kCoverOpen);
            switchRow(L"Brak odpowiedzi", panel::kNoAnswer, vp::kNoAnswer);
            const int buttonWidth = 10 * text.tmAveCharWidth;
            Add(WC_STATICW, L"Wolny wydruk:", SS_LEFT, -1, at(right + gap, y + px(4), labelWidth, line));
            Add(WC_EDITW, L"0", ES_RIGHT | ES_AUTOHSCROLL | WS_TABSTOP, panel::kDelay, at(right + gap + labelWidth, y, 7 * text.tmAveCharWidth, row - px(2)));
            Add(WC_STATICW, L"ms na wiersz", SS_LEFT, -1, at(right + gap + labelWidth + 7 * text.tmAveCharWidth + px(6), y + px(4), 11 * text.tmAveCharWidth, line));
            Add(WC_BUTTONW, L"Ustaw", BS_PUSHBUTTON | WS_TABSTOP, panel::kDelaySet, at(right + columnWidth - gap - buttonWidth, y - px(1), buttonWidth, row));
            y += row + px(6);
            Add(WC_STATICW, L"Ustaw zegar:", SS_LEFT, -1, at(right + gap, y + px(4), labelWidth, line));
            const int dateWidth = 14 * text.tmAveCharWidth;
            Add(DATETIMEPICK_CLASSW, L"", DTS_SHORTDATEFORMAT | WS_TABSTOP, panel::kClockDate, at(right + gap + labelWidth, y, dateWidth, row - px(2)));
            Add(DATETIMEPICK_CLASSW, L"", DTS_TIMEFORMAT | DTS_UPDOWN | WS_TABSTOP, panel::kClockTime,
                at(right + gap + labelWidth + dateWidth + px(6), y, valueWidth - dateWidth - px(6), row - px(2)));
            y += row + px(4);
            Add(WC_BUTTONW, L"Zegar komputera", BS_PUSHBUTTON | WS_TABSTOP, panel::kClockReset,
                at(right + columnWidth - 2 * gap - buttonWidth - 16 * text.tmAveCharWidth, y, 16 * text.tmAveCharWidth, row));
            Add(WC_BUTTONW, L"Ustaw", BS_PUSHBUTTON | WS_TABSTOP, panel::kClockSet, at(right + columnWidth - gap - buttonWidth, y, buttonWidth, row));
            y += row + gap;
            Add(WC_BUTTONW, L"Przełączniki (BrivantServiceLibrary.ini)", BS_GROUPBOX, -1, at(right, switchesTop, columnWidth, y - switchesTop));

            y += gap;
            const int noticesTop = y;
            Add(WC_STATICW, L"Komunikaty:", SS_LEFT, -1, at(right, y, columnWidth, line));
            y += line + px(4);
            Add(WC_EDITW, L"", ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL, panel::kNotices, at(right, y, columnWidth, 4 * line + px(8)));
            y += 4 * line + px(8);
            (void)noticesTop;

            const int height = y + gap;
            const int rollLeft = right + columnWidth + 2 * gap;
            Add(WC_BUTTONW, L"Wydruk", BS_GROUPBOX, -1, at(rollLeft, gap, rollWidth + 2 * gap, height - 2 * gap));
            m_roll.Create(m_hwnd, panel::kRoll, panel::kRollBar,
                          at(rollLeft + gap, gap + line + px(6), rollWidth, height - 3 * gap - line - px(6)),
                          static_cast<HFONT>(m_fixed.get()), fixed.tmHeight);

            RECT frame{0, 0, rollLeft + rollWidth + 2 * gap + gap, height};
            ::AdjustWindowRectEx(&frame, static_cast<DWORD>(::GetWindowLongW(m_hwnd, GWL_STYLE)), FALSE, 0);
            const RECT place = PlaceBesideProgram(m_hwnd, SIZE{frame.right - frame.left, frame.bottom - frame.top});
            ::SetWindowPos(m_hwnd, nullptr, place.left, place.top, place.right - place.left, place.bottom - place.top,
                           SWP_NOZORDER | SWP_NOACTIVATE);
            m_feed.TakeState(m_state);
            ShowState();
            SYSTEMTIME clock{};
            const DateTime now = PrinterNow(m_state.clockOffsetSeconds);
            clock.wYear = static_cast<WORD>(now.year);
            clock.wMonth = static_cast<WORD>(now.month);
            clock.wDay = static_cast<WORD>(now.day);
            clock.wHour = static_cast<WORD>(now.hour);
            clock.wMinute = static_cast<WORD>(now.minute);
            clock.wSecond = static_cast<WORD>(now.second);
            ::SendDlgItemMessageW(m_hwnd, panel::kClockDate, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&clock));
            ::SendDlgItemMessageW(m_hwnd, panel::kClockTime, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&clock));
            ::SetTimer(m_hwnd, kClockTimer, 1000, nullptr);
            ::ShowWindow(m_hwnd, SW_SHOWNOACTIVATE);
            m_feed.Attach(m_hwnd);
            return 0;
        }
        case CPanelFeed::kMessage: {
            if (m_refreshPacer.Ready(m_hwnd)) TakeFeed();
            return 0;
        }
        case WM_TIMER:
            if (wParam == kRefreshTimer) {
                TakeFeed();
            } else if (wParam == kStateTimer) {
                TakeState();
            } else {
                ShowClock();
            }
            return 0;
        case WM_VSCROLL:
            m_roll.Scroll(wParam);
            return 0;
        case WM_PAINT: {
            PAINTSTRUCT paint;
            const HDC dc = ::BeginPaint(m_hwnd, &paint);
            RECT frame = m_roll.Frame();
            ::DrawEdge(dc, &frame, EDGE_SUNKEN, BF_RECT);
            ::EndPaint(m_hwnd, &paint);
            return 0;
        }
        case WM_COMMAND:
            if (HIWORD(wParam) == BN_CLICKED) Command(LOWORD(wParam));
            return 0;
        case WM_CLOSE:
            ::DestroyWindow(m_hwnd);
            return 0;
        case WM_DESTROY:
            m_feed.Detach();
            s_shown = false;   // a panel asked for from now on is a new one
            ::KillTimer(m_hwnd, kClockTimer);
            ::PostQuitMessage(0);
            return 0;
        default:
            return ::DefWindowProcW(m_hwnd, message, wParam, lParam);
    }
}

void CPrinterPanel::TakeFeed() {
    m_refreshPacer.Done(m_hwnd);
    m_roll.Add(m_feed.TakeLines());
    if (m_statePacer.Ready(m_hwnd)) TakeState();
}

void CPrinterPanel::TakeState() {
    m_statePacer.Done(m_hwnd);
    if (m_feed.TakeState(m_state)) {
        m_checked.clear();
        ShowState();
    }
}

void CPrinterPanel::ShowState() {
    const PanelState& s = m_state;
    auto item = [&](int id) { return ::GetDlgItem(m_hwnd, id); };
    SetText(item(panel::kReceipt), s.receiptOpen ? L"otwarty, pozycji " + std::to_wstring(s.receiptLines) + L", razem " + s.receiptTotal
                                                 : L"zamknięty");
    SetText(item(panel::kCounters), L"paragony " + std::to_wstring(s.receipts) + L", raporty dobowe " + std::to_wstring(s.dailyReports));
    SetText(item(panel::kFreeRecords), L"wolnych rekordów " + std::to_wstring(s.freeRecords));
    std::wstring totals;
    for (std::size_t index = 0; index < device::kRateLetterCount; ++index) {
        const int i = static_cast<int>(index);
        std::wstring rate = i >= s.rateCount ? L"--" : s.rates[index] == L"ZW" ? L"zw." : s.rates[index] + L"%";
        std::wstring left = std::wstring(1, static_cast<wchar_t>(device::kRateLetters[index])) + L"  " + rate;
        const std::wstring total = i < s.rateCount ? s.totals[index] : L"";
        totals += left + std::wstring(left.size() + total.size() < 22 ? 22 - left.size() - total.size() : 1, L' ') + total + L"\r\n";
    }
    SetText(item(panel::kTotals), totals);
    SetText(item(panel::kLastAnswer), s.lastAnswer);
    const Configuration& c = s.config;
    ::CheckDlgButton(m_hwnd, panel::kPaperOut, c.faultPaperOut ? BST_CHECKED : BST_UNCHECKED);
    ::CheckDlgButton(m_hwnd, panel::kCoverOpen, c.faultCoverOpen ? BST_CHECKED : BST_UNCHECKED);
    ::CheckDlgButton(m_hwnd, panel::kNoAnswer, c.faultNoAnswer ? BST_CHECKED : BST_UNCHECKED);
    if (::GetFocus() != item(panel::kDelay)) SetText(item(panel::kDelay), std::to_wstring(c.lineDelayMs));
    std::wstring notices;
    for (const std::wstring& notice : m_checked.empty() ? s.notices : m_checked) notices += notice + L"\r\n";
    SetText(item(panel::kNotices), notices);
    ShowClock();
}

void CPrinterPanel::ShowClock() {
    const DateTime now = PrinterNow(m_state.clockOffsetSeconds);
    SetText(::GetDlgItem(m_hwnd, panel::kClock), Widen(now.Text()));
    std::wstring day = L"brak sprzedaży";
    if (!m_state.openDay.empty()) {
        day = m_state.openDay;
        if (Widen(now.DateText()) != m_state.openDay) day += L" - wymagany raport dobowy";
    }
    SetText(::GetDlgItem(m_hwnd, panel::kOpenDay), day);
}

void CPrinterPanel::Command(int id) {
    auto flag = [&](int control) { return ::IsDlgButtonChecked(m_hwnd, control) == BST_CHECKED ? L"1" : L"0"; };
    switch (id) {
        case panel::kPaperOut:
            return Write(ini::kFaults, ini::kPaperOut, flag(id));
        case panel::kCoverOpen:
            return Write(ini::kFaults, ini::kCoverOpen, flag(id));
        case panel::kNoAnswer:
            return Write(ini::kFaults, ini::kNoAnswer, flag(id));
        case panel::kDelaySet: {
            wchar_t text[32] = L"";
            ::GetDlgItemTextW(m_hwnd, panel::kDelay, text, 32);
            return Write(ini::kFaults, ini::kLineDelay, text);
        }
        case panel::kClockSet: {
            SYSTEMTIME date{}, time{}, now{};
            ::SendDlgItemMessageW(m_hwnd, panel::kClockDate, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&date));
            ::SendDlgItemMessageW(m_hwnd, panel::kClockTime, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&time));
            date.wHour = time.wHour;
            date.wMinute = time.wMinute;
            date.wSecond = time.wSecond;
            date.wMilliseconds = 0;
            ::GetLocalTime(&now);
            now.wMilliseconds = 0;   // the printer's clock counts whole seconds: else it would show a second less
            FILETIME wanted{}, current{};
            ::SystemTimeToFileTime(&date, &wanted);
            ::SystemTimeToFileTime(&now, &current);
            const auto ticks = [](const FILETIME& f) { return (static_cast<long long>(f.dwHighDateTime) << 32) | f.dwLowDateTime; };
            return Write(ini::kPrinter, ini::kClockOffset, std::to_wstring((ticks(wanted) - ticks(current)) / 10'000'000));
        }
        case panel::kClockReset:
            return Write(ini::kPrinter, ini::kClockOffset, L"0");
        default:
            return;
    }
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
