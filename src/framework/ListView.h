#pragma once
#include <windows.h>
#include <commctrl.h>

#include <span>

#include "framework/Control.h"

namespace fw {

// A list view in report mode.
class CListView : public CControl {
public:
    using CControl::CControl;
    // A right-aligned column as wide as the list view measures its width template (in its font,
    // so at the list's DPI; the widths follow the list to a monitor of another scaling).
    struct Column {
        const wchar_t* heading;
        const wchar_t* widthTemplate;
    };
    // The width the list view measures for `text` in its own font.
    int StringWidth(const std::wstring& text) const {
        return static_cast<int>(Send(LVM_GETSTRINGWIDTHW, 0, reinterpret_cast<LPARAM>(text.c_str())));
    }
    int InsertColumn(int index, const std::wstring& heading, int format, int width) const;
    void InsertColumns(std::span<const Column> columns) const;
    int InsertItem(int index, const std::wstring& text) const;
    void SetItemText(int row, int column, const std::wstring& text) const;
    std::wstring ItemText(int row, int column) const;
    int ItemCount() const { return static_cast<int>(Send(LVM_GETITEMCOUNT)); }
    void DeleteAllItems() const { Send(LVM_DELETEALLITEMS); }
    void DeleteItem(int row) const { Send(LVM_DELETEITEM, static_cast<WPARAM>(row)); }
};

}  // namespace fw
