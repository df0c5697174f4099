#pragma once
#include <windows.h>
#include <commctrl.h>

#include <string>

#include "framework/Control.h"

namespace fw {

// A tree view.
class CTreeView : public CControl {
public:
    using CControl::CControl;
    // Appends a collapsed node with text alone as the last child of `parent` (TVI_ROOT: top level).
    // Null when the control refused it.
    HTREEITEM InsertItem(HTREEITEM parent, const std::wstring& text) const {
        TVINSERTSTRUCTW insert{};
        insert.hParent = parent;
        insert.hInsertAfter = TVI_LAST;
        insert.item.mask = TVIF_TEXT;
        insert.item.pszText = const_cast<wchar_t*>(text.c_str());   // only read by the control
        return reinterpret_cast<HTREEITEM>(Send(TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
    }
    void DeleteAllItems() const { Send(TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT)); }
};

}  // namespace fw
