#pragma once
#include "framework/FrameWindow.h"
#include "framework/MessageMap.h"

namespace fw {

// A frame whose menu commands are routed through T::kMessages, as a dialog's are.
template <class T>
class CFrameBase : public CFrameWindow {
protected:
    bool RouteCommand(int id, int code) override {
        return T::kMessages.RouteCommand(static_cast<T&>(*this), id, code);
    }
};

}  // namespace fw
