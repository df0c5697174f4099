#pragma once
#include <windows.h>
#include <commctrl.h>

#include <vector>

namespace fw {

// (control or command id, notification) -> member handler, one table per window class: the
// dialogs and the frame route through the same kind.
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

    // Calls the handler of (id, code); false when the table has none.
    bool RouteCommand(T& target, int id, int code) const {
        for (const Command& entry : commands) {
            if (entry.id == id && entry.code == code) {
                (target.*entry.handler)();
                return true;
            }
        }
        return false;
    }

    bool RouteNotify(T& target, NMHDR& header, LRESULT& result) const {
        for (const Notification& entry : notifications) {
            if (entry.id == static_cast<int>(header.idFrom) && entry.code == header.code) {
                result = (target.*entry.handler)(header);
                return true;
            }
        }
        return false;
    }
};

}  // namespace fw
