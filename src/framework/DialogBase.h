#pragma once
#include <windows.h>
#include <commctrl.h>

#include "framework/Dialog.h"
#include "framework/MessageMap.h"

namespace fw {

// A dialog whose commands and notifications are routed through T::kMessages.
template <class T>
class CDialogBase : public CDialog {
protected:
    using CDialog::CDialog;

    // A click handler for a switched part (T::*Group has Follow()): its controls follow its box.
    template <auto Group>
    void FollowSwitch() {
        (static_cast<T*>(this)->*Group).Follow();
    }
    // A UDN_DELTAPOS handler for a counted part (T::*Rows has OnDeltaPos()): its rows follow the spin.
    template <auto Rows>
    LRESULT FollowSpin(NMHDR& header) {
        return (static_cast<T*>(this)->*Rows).OnDeltaPos(header);
    }
    // Click handlers for the add and remove buttons of a list group (T::*List is a CListGroup).
    template <auto List>
    void AddListRow() {
        (static_cast<T*>(this)->*List).AddRow();
    }
    template <auto List>
    void RemoveListRow() {
        (static_cast<T*>(this)->*List).RemoveLastRow();
    }

    bool RouteCommand(int id, int code) override {
        return T::kMessages.RouteCommand(static_cast<T&>(*this), id, code);
    }

    bool RouteNotify(NMHDR& header, LRESULT& result) override {
        return T::kMessages.RouteNotify(static_cast<T&>(*this), header, result);
    }
};

}  // namespace fw
