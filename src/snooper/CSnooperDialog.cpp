#include "snooper/CSnooperDialog.h"

#include "resources/resource.h"

namespace {
// Private messages start at WM_APP: dialogs use WM_USER themselves.
constexpr UINT kLinesWaitingMessage = WM_APP + 1;
constexpr UINT_PTR kCatchUpTimer = 1;
// This many lines coming in while one batch is inserted make a flood. A printer sends far
// fewer; a writer that floods the mailslot sends tens of lines in that time.
constexpr std::size_t kFloodLines = 8;
}  // namespace

const UINT CSnooperDialog::kTemplateId = IDD_SNOOPER;

const fw::MessageMap<CSnooperDialog> CSnooperDialog::kMessages{};

// No message box either way: without a reader the list just stays empty.
bool CSnooperDialog::OnInitDialog() {
    m_list.Attach(Item(IDC_SNOOPER_LINES));
    m_nLines = 0;
    m_lines.SetTarget(Hwnd(), kLinesWaitingMessage);
    m_pReader = std::make_unique<CSnooperReader>(m_hSlot, m_lines);
    if (m_pReader->Start()) return true;
    m_pReader.reset();
    return false;
}

bool CSnooperDialog::OnMessage(UINT message, WPARAM, LPARAM, LRESULT&) {
    switch (message) {
    case kLinesWaitingMessage:
        OnLinesArrived();
        return true;
    case WM_TIMER:
        ::KillTimer(Hwnd(), kCatchUpTimer);
        ShowWaitingLines();
        return true;
    case WM_DESTROY:
        // The reader never waits for this thread, so joining it here cannot deadlock.
        m_pReader.reset();
        return false;
    default:
        return false;
    }
}

// Posted messages come before input, painting and timers: under a flood of lines a new wake
// would always be waiting, and the window would stop answering. So in a flood, and while input
// waits, lines wait for a timer, which comes after everything else; the queue sends no wake
// meanwhile, and the next batch collects what came in. Otherwise lines are shown at once.
void CSnooperDialog::OnLinesArrived() {
    const bool yield = m_bFlooded || HIWORD(::GetQueueStatus(QS_INPUT)) != 0;
    if (yield && ::SetTimer(Hwnd(), kCatchUpTimer, USER_TIMER_MINIMUM, nullptr)) return;
    ShowWaitingLines();
}

// With redraw off, the list updates its scroll bar once per batch instead of at each insert and
// delete; drawing a scroll bar is slow under Wine.
void CSnooperDialog::ShowWaitingLines() {
    const auto lines = m_lines.TakeAll();
    if (lines.empty()) return;
    // Lines that the cap would drop at once are not inserted at all.
    const std::size_t skip = lines.size() > kMaxLines ? lines.size() - kMaxLines : 0;
    m_list.Send(WM_SETREDRAW, FALSE);
    for (auto line = lines.begin() + static_cast<std::ptrdiff_t>(skip); line != lines.end(); ++line) AppendLine(*line);
    m_list.Send(WM_SETREDRAW, TRUE);
    ::InvalidateRect(m_list.Hwnd(), nullptr, TRUE);
    m_bFlooded = m_lines.Size() >= kFloodLines;
}

void CSnooperDialog::AppendLine(const std::wstring& line) {
    m_list.InsertString(m_nLines, line);
    if (m_nLines < kMaxLines)
        ++m_nLines;
    else
        m_list.DeleteString(0);
}
