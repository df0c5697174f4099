#pragma once
#include <windows.h>
#include <commctrl.h>

#include <vector>

#include "framework/Dialog.h"

namespace fw {

// (control id, notification) -> member handler, one table per dialog class.
template <class T>
struct MessageMap {
    struct Command {
        int id;
        int code;
        void (T::*handler)();
    };
    struct Notification {
        int id;
        UINT code;
        LRESULT (T::*handler)(NMHDR& header);
    };
    std::vector<Command> commands{};
    std::vector<Notification> notifications{};
};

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

    bool RouteCommand(int id, int code) override {
        for (const auto& entry : T::kMessages.commands) {
            if (entry.id == id && entry.code == code) {
                (static_cast<T*>(this)->*entry.handler)();
                return true;
            }
        }
        return false;
    }

    bool RouteNotify(NMHDR& header, LRESULT& result) override {
        for (const auto& entry : T::kMessages.notifications) {
            if (entry.id == static_cast<int>(header.idFrom) && entry.code == header.code) {
                result = (static_cast<T*>(this)->*entry.handler)(header);
                return true;
            }
        }
        return false;
    }
};

}  // namespace fw
