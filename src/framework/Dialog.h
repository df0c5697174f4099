#pragma once
#include <windows.h>

#include <initializer_list>

#include "framework/Control.h"

namespace fw {

class CDataExchange;

// A control member of a dialog and the id of the control it wraps.
struct ItemBinding {
    int id;
    CControl& control;
};

// A dialog created from a template, modal or modeless. The object is found through DWLP_USER.
class CDialog {
public:
    CDialog(const CDialog&) = delete;
    CDialog& operator=(const CDialog&) = delete;
    virtual ~CDialog();

    // Runs a modal loop; returns the EndDialog result, or -1 when the window could not be made.
    INT_PTR DoModal(HWND parent);
    // Creates the window as a modeless dialog; false when that failed.
    bool Create(HWND parent);

    HWND Hwnd() const noexcept { return m_hwnd; }
    HWND Item(int id) const noexcept { return ::GetDlgItem(m_hwnd, id); }
    // Points each wrapper at its control: a dialog lists its controls in one table.
    void AttachItems(std::initializer_list<ItemBinding> items) const;

    void EndDialog(INT_PTR result);
    void DestroyWindow();
    // Controls to members (save) or members to controls; the dialog's own exchange decides what moves.
    void UpdateData(bool save);

protected:
    // The template comes from `resources`, or the program's own module when it is null (a library
    // that shows a dialog passes its own).
    explicit CDialog(UINT templateId, HINSTANCE resources = nullptr) noexcept
        : m_templateId(templateId), m_resources(resources) {}

    // Runs after the members were moved into the controls; return true to let the dialog
    // manager put the focus on the first control.
    virtual bool OnInitDialog() { return true; }
    virtual void DoDataExchange(CDataExchange&) {}
    // Modal: end with IDOK / IDCANCEL. Modeless: destroy the window.
    virtual void OnOK();
    virtual void OnCancel();
    // The last notification for the window, after the non-client area is gone.
    virtual void PostNcDestroy() {}
    // Any message not handled otherwise; return true and set `result` to handle it.
    virtual bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

    // The message map: filled in by CDialogBase.
    virtual bool RouteCommand(int id, int code);
    virtual bool RouteNotify(NMHDR& header, LRESULT& result);

private:
    static INT_PTR CALLBACK DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    HINSTANCE Resources() const noexcept { return m_resources ? m_resources : ::GetModuleHandleW(nullptr); }

    UINT m_templateId;
    HINSTANCE m_resources;
    HWND m_hwnd = nullptr;
    bool m_modal = false;
};

}  // namespace fw
