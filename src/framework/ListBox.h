/*
 * Turns list box messages into typed calls; the items live in the control alone.
 */
#pragma once
#include "framework/Control.h"

namespace fw {

// A list box of text lines.
class CListBox : public CControl {
public:
    using CControl::CControl;
    // An index of -1 appends. The result is the new item's index, or negative on failure.
    int InsertString(int index, const std::wstring& text) const {
        return static_cast<int>(Send(LB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.c_str())));
    }
    // Later items move down by one index.
    void DeleteString(int index) const { Send(LB_DELETESTRING, static_cast<WPARAM>(index)); }
    void ResetContent() const { Send(LB_RESETCONTENT); }
    int Count() const { return static_cast<int>(Send(LB_GETCOUNT)); }
    std::wstring ItemText(int index) const;
};

}  // namespace fw
