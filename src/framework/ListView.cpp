#include "framework/ListView.h"

#include <vector>

#include "framework/Dpi.h"

namespace fw {
namespace {
// Draws a column heading, which the header sends to its list view. The header's own drawing
// clips a heading at its measured width, and Wine's stand-in for "MS Sans Serif" draws "a" one
// pixel past that width, so "Kwota" and "Nazwa" lost their last pixel.
void DrawHeading(const DRAWITEMSTRUCT& draw) {
    wchar_t text[128] = L"";
    HDITEMW item{};
    item.mask = HDI_TEXT | HDI_FORMAT;
    item.pszText = text;
    item.cchTextMax = 128;
    ::SendMessageW(draw.hwndItem, HDM_GETITEMW, draw.itemID, reinterpret_cast<LPARAM>(&item));
    RECT place = draw.rcItem;
    const int margin = ScaleToDpi(6, WindowDpi(draw.hwndItem));   // the header's own
    ::InflateRect(&place, -margin, 0);
    if (draw.itemState & ODS_SELECTED) ::OffsetRect(&place, 1, 1);   // pressed, as the header moves it
    const UINT align = (item.fmt & HDF_JUSTIFYMASK) == HDF_RIGHT    ? DT_RIGHT
                       : (item.fmt & HDF_JUSTIFYMASK) == HDF_CENTER ? DT_CENTER
                                                                    : DT_LEFT;
    ::SetBkMode(draw.hDC, TRANSPARENT);
    ::SetTextColor(draw.hDC, ::GetSysColor(COLOR_BTNTEXT));
    ::DrawTextW(draw.hDC, text, -1, &place, align | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX | DT_NOCLIP);
}

// Draws the headings, and keeps the columns' pixel widths at the list's DPI: when the dialog
// moves to a monitor of another scaling the system scales its fonts and controls, but not the
// columns. The reference data is the DPI the widths were last set for. One subclass for both:
// each costs a property lookup at every message.
LRESULT CALLBACK ListViewProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR widthsDpi) {
    if (message == kDpiChangedAfterParentMessage) {
        const UINT dpi = WindowDpi(hwnd);
        if (dpi != widthsDpi && widthsDpi != 0) {
            const HWND header = reinterpret_cast<HWND>(::SendMessageW(hwnd, LVM_GETHEADER, 0, 0));
            const int columns = header ? static_cast<int>(::SendMessageW(header, HDM_GETITEMCOUNT, 0, 0)) : 0;
            for (int column = 0; column < columns; ++column) {
                const auto width = static_cast<int>(::SendMessageW(hwnd, LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(column), 0));
                ::SendMessageW(hwnd, LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(column),
                               ::MulDiv(width, static_cast<int>(dpi), static_cast<int>(widthsDpi)));
            }
            ::SetWindowSubclass(hwnd, &ListViewProc, id, dpi);
        }
    }
    if (message == WM_DRAWITEM && reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)->CtlType == ODT_HEADER) {
        DrawHeading(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    }
    if (message == WM_NCDESTROY) ::RemoveWindowSubclass(hwnd, &ListViewProc, id);
    return ::DefSubclassProc(hwnd, message, wParam, lParam);
}
}  // namespace

int CListView::InsertColumn(int index, const std::wstring& heading, int format, int width) const {
    LVCOLUMNW column{};
    column.mask = LVCF_FMT | LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
    column.fmt = format;
    column.cx = width;
    column.pszText = const_cast<wchar_t*>(heading.c_str());
    column.iSubItem = index;
    return static_cast<int>(Send(LVM_INSERTCOLUMNW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&column)));
}

void CListView::InsertColumns(std::span<const Column> columns) const {
    for (std::size_t index = 0; index < columns.size(); ++index) {
        const Column& column = columns[index];
        InsertColumn(static_cast<int>(index), column.heading, LVCFMT_RIGHT, StringWidth(column.widthTemplate));
    }
    ::SetWindowSubclass(Hwnd(), &ListViewProc, 0, WindowDpi(Hwnd()));
    // The headings keep their texts and formats; only their drawing is the list's own (above).
    const HWND header = reinterpret_cast<HWND>(Send(LVM_GETHEADER));
    for (int index = 0; index < static_cast<int>(columns.size()); ++index) {
        HDITEMW item{};
        item.mask = HDI_FORMAT;
        ::SendMessageW(header, HDM_GETITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
        item.fmt |= HDF_OWNERDRAW;
        ::SendMessageW(header, HDM_SETITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    }
}

int CListView::InsertItem(int index, const std::wstring& text) const {
    LVITEMW item{};
    item.mask = LVIF_TEXT;
    item.iItem = index;
    item.pszText = const_cast<wchar_t*>(text.c_str());
    return static_cast<int>(Send(LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
}

void CListView::SetItemText(int row, int column, const std::wstring& text) const {
    LVITEMW item{};
    item.iSubItem = column;
    item.pszText = const_cast<wchar_t*>(text.c_str());
    Send(LVM_SETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
}

std::wstring CListView::ItemText(int row, int column) const {
    // LVM_GETITEMTEXT truncates silently: grow the buffer until the text fits.
    for (std::size_t size = 256;; size *= 2) {
        std::vector<wchar_t> buffer(size, L'\0');
        LVITEMW item{};
        item.iSubItem = column;
        item.pszText = buffer.data();
        item.cchTextMax = static_cast<int>(size);
        const auto copied = static_cast<std::size_t>(
            Send(LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item)));
        if (copied + 1 < size) return std::wstring(buffer.data(), copied);
    }
}

}  // namespace fw
