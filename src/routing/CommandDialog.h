#pragma once
#include <new>
#include <utility>

#include "framework/Application.h"
#include "framework/DialogBase.h"
#include "framework/FrameWindow.h"

// A modeless command dialog of the main window: at most one instance of T exists, held in a
// slot that the opener owns and the dialog clears when its window is gone. T names its
// template (T::kTemplateId) and the two failure texts of its opening (T::kNewFailedText,
// T::kCreateFailedText).
template <class T>
class CCommandDialog : public fw::CDialogBase<T> {
public:
    // Opens the dialog into `slot`, owned by the application's main window, or brings the open
    // one to the front as it is. `args` go to T's constructor; a failure shows the
    // application's message box.
    template <class... Args>
    static void Open(T*& slot, const fw::CApplication& app, Args&&... args) {
        if (slot) {
            ::SetActiveWindow(slot->Hwnd());
            return;
        }
        slot = new (std::nothrow) T(std::forward<Args>(args)...);
        if (!slot) {
            app.AppMessageBox(T::kNewFailedText);
            return;
        }
        slot->m_slot = &slot;
        if (!slot->Create(app.MainWindow()->Hwnd())) {
            delete std::exchange(slot, nullptr);
            app.AppMessageBox(T::kCreateFailedText);
            return;
        }
        ::ShowWindow(slot->Hwnd(), SW_SHOW);
    }

protected:
    CCommandDialog() noexcept : fw::CDialogBase<T>(T::kTemplateId) {}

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
        if (m_slot) *m_slot = nullptr;
        delete static_cast<T*>(this);
    }

private:
    T** m_slot = nullptr;
};
