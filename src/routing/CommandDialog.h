#pragma once
#include <new>

#include "app/DemoApp.h"
#include "app/MainFrame.h"
#include "framework/DialogBase.h"

// A modeless command dialog of the main window: at most one instance of T exists, held in
// CDemoApp (T::kAppPointer). T also names its template (T::kTemplateId) and the two failure
// texts of its opening (T::kNewFailedText, T::kCreateFailedText).
template <class T>
class CCommandDialog : public fw::CDialogBase<T> {
public:
    // Opens the dialog, or brings the open one to the front as it is.
    static void Open(CDemoApp& app) {
        T*& open = app.*T::kAppPointer;
        if (open) {
            ::SetActiveWindow(open->Hwnd());
            return;
        }
        open = new (std::nothrow) T(app);
        if (!open) {
            app.AppMessageBox(T::kNewFailedText);
            return;
        }
        if (!open->Create(app.MainWindow()->Hwnd())) {
            delete std::exchange(open, nullptr);
            app.AppMessageBox(T::kCreateFailedText);
            return;
        }
        ::ShowWindow(open->Hwnd(), SW_SHOW);
    }

protected:
    explicit CCommandDialog(CDemoApp& app) noexcept : fw::CDialogBase<T>(T::kTemplateId), m_app(app) {}

    // Disables and hides "CAN": Enter and Esc then do nothing, and the dialog closes only
    // through "Koniec".
    void DisableCancelButton() const {
        const HWND cancel = this->Item(IDCANCEL);
        ::EnableWindow(cancel, FALSE);
        ::ShowWindow(cancel, SW_HIDE);
    }

    // "Koniec", and the cancel operation while "CAN" is enabled.
    void OnClose() { this->DestroyWindow(); }

    // Esc sends the cancel command even while "CAN" is disabled (Wine's dialog manager does,
    // Windows' does not): a disabled "CAN" means the dialog closes only through "Koniec".
    void OnCancel() override {
        const HWND cancel = this->Item(IDCANCEL);
        if (cancel && ::IsWindowEnabled(cancel)) OnClose();
    }

    // No command dialog has an OK button; Enter goes to the default "CAN".
    void OnOK() override {}

    // The window is gone: forget this instance and free it.
    void PostNcDestroy() override {
        m_app.*T::kAppPointer = nullptr;
        delete static_cast<T*>(this);
    }

    CDemoApp& m_app;
};
