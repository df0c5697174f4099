/*
 * Ties a dialog window to its CDialog object and sends its messages to virtual methods. DoModal
 * and Create pass the object as the creation parameter; DialogProc stores it in DWLP_USER at
 * WM_INITDIALOG and hands that message and later ones to HandleMessage. Commands and notifications
 * try the routing methods first, and what stays unhandled reaches OnMessage. WM_NCDESTROY cuts the
 * tie, after which PostNcDestroy may delete the object.
 */
#include "framework/Dialog.h"

#include <algorithm>

#include "framework/DataExchange.h"

namespace fw {

namespace {

// A template's place is where the dialog's client area goes in the owner's client area, so a
// dialog placed at 0, 0 has its caption over the owner's menu bar: it goes whole into the
// owner's client area instead, below the menu bar.
void PlaceInOwnerClientArea(HWND dialog) {
    const HWND owner = ::GetWindow(dialog, GW_OWNER);
    if (!owner || (::GetWindowLongW(dialog, GWL_STYLE) & WS_CHILD)) return;
    POINT origin{0, 0};
    ::ClientToScreen(owner, &origin);
    RECT window{};
    ::GetWindowRect(dialog, &window);
    // Each axis is corrected on its own and only right or down: with the client origin at 100,
    // 150, a dialog at 130, 120 moves to 130, 150.
    if (window.left >= origin.x && window.top >= origin.y) return;
    ::SetWindowPos(dialog, nullptr, std::max(window.left, origin.x), std::max(window.top, origin.y), 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

CDialog::~CDialog() {
    // m_hwnd is null once WM_NCDESTROY has passed. Otherwise DWLP_USER is cleared first, so the
    // messages that DestroyWindow sends find no object: the derived part is already gone, and
    // virtual calls would reach only the base versions.
    if (m_hwnd) {
        ::SetWindowLongPtrW(m_hwnd, DWLP_USER, 0);
        ::DestroyWindow(m_hwnd);
    }
}

void CDialog::AttachItems(std::initializer_list<ItemBinding> items) const {
    // The lookup needs m_hwnd, which is set at WM_INITDIALOG, so OnInitDialog is the earliest
    // place to call this.
    for (const ItemBinding& item : items) item.control.Attach(Item(item.id));
}

INT_PTR CDialog::DoModal(HWND parent) {
    // Set before the window exists, because the whole modal loop runs inside the next call and
    // OnOK and OnCancel read the flag there.
    m_modal = true;
    return ::DialogBoxParamW(Resources(), MAKEINTRESOURCEW(m_templateId), parent,
                             &CDialog::DialogProc, reinterpret_cast<LPARAM>(this));
}

bool CDialog::Create(HWND parent) {
    m_modal = false;
    return ::CreateDialogParamW(Resources(), MAKEINTRESOURCEW(m_templateId), parent,
                                &CDialog::DialogProc, reinterpret_cast<LPARAM>(this)) != nullptr;
}

void CDialog::EndDialog(INT_PTR result) { ::EndDialog(m_hwnd, result); }

void CDialog::DestroyWindow() { ::DestroyWindow(m_hwnd); }

void CDialog::UpdateData(bool save) {
    CDataExchange exchange(m_hwnd, save);
    DoDataExchange(exchange);
}

// Moves no data itself: a dialog that wants the controls' values in its members has to call
// UpdateData(true).
void CDialog::OnOK() {
    if (m_modal)
        EndDialog(IDOK);
    else
        DestroyWindow();
}

void CDialog::OnCancel() {
    if (m_modal)
        EndDialog(IDCANCEL);
    else
        DestroyWindow();
}

bool CDialog::OnMessage(UINT, WPARAM, LPARAM, LRESULT&) { return false; }
bool CDialog::RouteCommand(int, int) { return false; }
bool CDialog::RouteNotify(NMHDR&, LRESULT&) { return false; }

INT_PTR CDialog::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        PlaceInOwnerClientArea(m_hwnd);
        // Fills the controls before OnInitDialog, so an override sees them loaded and can still
        // change them.
        UpdateData(false);
        return OnInitDialog() ? TRUE : FALSE;
    case WM_COMMAND: {
        const int id = LOWORD(wParam);
        const int code = HIWORD(wParam);
        // Routing comes first, so a handler that takes IDOK or IDCANCEL replaces OnOK or OnCancel.
        if (RouteCommand(id, code)) return TRUE;
        if (code == BN_CLICKED && id == IDOK) OnOK();
        else if (code == BN_CLICKED && id == IDCANCEL) OnCancel();
        else break;
        // For a modeless dialog the window, and through PostNcDestroy perhaps the object, may be
        // gone by now, so no member is touched here.
        return TRUE;
    }
    case WM_NOTIFY: {
        LRESULT result = 0;
        if (!RouteNotify(*reinterpret_cast<NMHDR*>(lParam), result)) break;
        // A dialog procedure returns only TRUE or FALSE; the answer goes here.
        ::SetWindowLongPtrW(m_hwnd, DWLP_MSGRESULT, result);
        return TRUE;
    }
    default:
        break;
    }
    // Commands and notifications that nobody took also arrive here, through the breaks above.
    LRESULT result = 0;
    if (!OnMessage(message, wParam, lParam, result)) return FALSE;
    ::SetWindowLongPtrW(m_hwnd, DWLP_MSGRESULT, result);
    return TRUE;
}

INT_PTR CALLBACK CDialog::DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    try {
        auto* self = reinterpret_cast<CDialog*>(::GetWindowLongPtrW(hwnd, DWLP_USER));
        if (message == WM_INITDIALOG) {
            self = reinterpret_cast<CDialog*>(lParam);
            self->m_hwnd = hwnd;
            ::SetWindowLongPtrW(hwnd, DWLP_USER, lParam);
        }
        // Messages sent before WM_INITDIALOG, such as WM_SETFONT, have no object yet and get the
        // default handling.
        if (!self) return FALSE;
        const INT_PTR handled = self->HandleMessage(message, wParam, lParam);
        if (message == WM_NCDESTROY) {
            ::SetWindowLongPtrW(hwnd, DWLP_USER, 0);
            // Cleared before PostNcDestroy, so that a destructor run from there does not destroy
            // the window a second time.
            self->m_hwnd = nullptr;
            self->PostNcDestroy();   // may delete the object: nothing after it
        }
        return handled;
    } catch (...) {
        // Nothing may unwind through user32: this one message fails.
        return FALSE;
    }
}

}  // namespace fw
