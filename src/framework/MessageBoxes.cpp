#include "framework/MessageBoxes.h"

#include <utility>

namespace fw {
namespace {
MessageBoxFunction s_messageBox = &::MessageBoxW;
}

int ShowMessageBox(HWND owner, const wchar_t* text, const wchar_t* caption, UINT type) {
    return s_messageBox(owner, text, caption, type);
}

MessageBoxFunction SetMessageBoxFunction(MessageBoxFunction function) {
    return std::exchange(s_messageBox, function ? function : &::MessageBoxW);
}

}  // namespace fw
