/*
 * Swaps the program's message box function for one that stores the box and returns IDOK at once,
 * so no test waits for a user. The list lives at file level because the replacement is a plain
 * function without an object.
 */
#include "support/MessageBoxRecorder.h"

#include "framework/MessageBoxes.h"

namespace {
std::vector<MessageBoxRecorder::Box> s_boxes;
fw::MessageBoxFunction s_previous = nullptr;

int __stdcall Record(HWND owner, const wchar_t* text, const wchar_t* caption, UINT type) {
    s_boxes.push_back({owner, text ? text : L"", caption ? caption : L"", type});
    return IDOK;
}
}  // namespace

MessageBoxRecorder::MessageBoxRecorder() {
    // Recorders share this list, so creating a second one empties the first one's record.
    s_boxes.clear();
    s_previous = fw::SetMessageBoxFunction(&Record);
}

MessageBoxRecorder::~MessageBoxRecorder() { fw::SetMessageBoxFunction(s_previous); }

const std::vector<MessageBoxRecorder::Box>& MessageBoxRecorder::Boxes() const { return s_boxes; }

std::vector<std::wstring> MessageBoxRecorder::Texts() const {
    std::vector<std::wstring> texts;
    for (const Box& box : s_boxes) texts.push_back(box.text);
    return texts;
}

void MessageBoxRecorder::Clear() { s_boxes.clear(); }
