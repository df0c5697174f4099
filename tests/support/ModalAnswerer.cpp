/*
 * Lets a test get past modal dialogs although the code that opened them does not return until they
 * close. A thread timer keeps firing inside the dialog's own message loop; each tick looks for a
 * modal dialog and hands it to the next queued answer. The state is at file level because the
 * timer calls a plain function, so one answerer at a time can be in use.
 */
#include "support/ModalAnswerer.h"

#include <deque>

#include "resources/resource.h"

namespace {

std::deque<ModalAnswerer::Answer> s_answers;
int s_answered = 0;
int s_unexpected = 0;
UINT_PTR s_timer = 0;

// A modal dialog of this thread: a visible dialog whose owner it has disabled.
HWND FindModalDialog() {
    HWND found = nullptr;
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND hwnd, LPARAM result) CALLBACK -> BOOL {
            wchar_t className[16] = L"";
            ::GetClassNameW(hwnd, className, 16);
            const HWND owner = ::GetWindow(hwnd, GW_OWNER);
            // "#32770" is the window class of standard dialogs. The disabled owner is what tells a
            // modal dialog from a modeless one.
            if (wcscmp(className, L"#32770") == 0 && ::IsWindowVisible(hwnd) && owner && !::IsWindowEnabled(owner)) {
                *reinterpret_cast<HWND*>(result) = hwnd;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD) {
    const HWND dialog = FindModalDialog();
    // Ticks with no dialog open use up no answer.
    if (!dialog) return;
    if (s_answers.empty()) {
        ++s_unexpected;
        ::SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        return;
    }
    const ModalAnswerer::Answer answer = std::move(s_answers.front());
    // Removed before it runs: an answer may open a further modal dialog, whose loop lets this
    // timer fire again and must find the next answer.
    s_answers.pop_front();
    ++s_answered;
    answer(dialog);
}

void Click(HWND dialog, int id) {
    ::SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(dialog, id)));
}

}  // namespace

ModalAnswerer::ModalAnswerer() {
    s_answers.clear();
    s_answered = s_unexpected = 0;
    // Without a window the system picks the timer's id, which the destructor needs to stop it.
    s_timer = ::SetTimer(nullptr, 0, 15, &OnTimer);
}

ModalAnswerer::~ModalAnswerer() {
    ::KillTimer(nullptr, s_timer);
    s_answers.clear();
}

void ModalAnswerer::Reset() {
    s_answers.clear();
    s_answered = s_unexpected = 0;
}

void ModalAnswerer::Then(Answer answer) { s_answers.push_back(std::move(answer)); }
int ModalAnswerer::Answered() const { return s_answered; }
int ModalAnswerer::Unexpected() const { return s_unexpected; }
int ModalAnswerer::Pending() const { return static_cast<int>(s_answers.size()); }

ModalAnswerer::Answer ModalAnswerer::ChooseSettings(int portIndex, int baudIndex) {
    // Captures by value, because the answer runs long after this call has returned.
    return [=](HWND dialog) {
        ::SendDlgItemMessageW(dialog, IDC_PORT_SETTINGS_PORT, CB_SETCURSEL, static_cast<WPARAM>(portIndex), 0);
        ::SendDlgItemMessageW(dialog, IDC_PORT_SETTINGS_BAUD_RATE, CB_SETCURSEL, static_cast<WPARAM>(baudIndex), 0);
        Click(dialog, IDOK);
    };
}

ModalAnswerer::Answer ModalAnswerer::Cancel() {
    return [](HWND dialog) { Click(dialog, IDCANCEL); };
}

ModalAnswerer::Answer ModalAnswerer::PressOk() {
    return [](HWND dialog) { Click(dialog, IDOK); };
}
