/*
 * Compares a dialog resource with a table of what it should look like. CheckDialogTemplate creates
 * the dialog with a procedure that changes nothing, checks the window itself, its size and font,
 * and then walks the child windows in step with the table, giving each pair to CheckControl. The
 * helpers turn what Windows reports back into what the template said, so the tables can use
 * template styles. Most mismatches are non-fatal, so one run lists them all; only a dialog that
 * can't be created ends the check.
 */
#include "DialogTemplateCheck.h"

#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>

#include "framework/UniqueHandle.h"

namespace {

INT_PTR CALLBACK InertDialogProc(HWND, UINT message, WPARAM, LPARAM) {
    // TRUE lets the dialog manager set the first focus itself; FALSE leaves the other messages to
    // its default handling.
    return message == WM_INITDIALOG ? TRUE : FALSE;
}

// A plain template stores ids as 16 bits, so -1 comes back as 0xFFFF.
int ControlId(HWND control) {
    const int id = ::GetDlgCtrlID(control);
    return (id & 0xFFFF) == 0xFFFF ? -1 : id;
}

// The bits whose absence counts as much as their presence, by class.
DWORD ExactBits(const std::wstring& cls) {
    // Button types are numbers, not single flags: BS_AUTOCHECKBOX (3) is contained in BS_GROUPBOX
    // (7), so a test for set bits alone would take a group box for a check box.
    if (cls == L"Button") return BS_TYPEMASK;
    if (cls == L"Edit") return ES_RIGHT | ES_CENTER | ES_NUMBER | ES_MULTILINE | ES_AUTOHSCROLL;
    if (cls == L"Static") return SS_TYPEMASK;
    if (cls == L"ComboBox") return 0x3;  // simple / drop-down / drop-down list
    if (cls == WC_LISTVIEWW) return LVS_TYPEMASK;
    return 0;
}

// The style as the template gave it. The dialog manager draws a control's border as a sunken
// client edge. A combo box hands its vertical scroll bar on to its list, which shows it only
// while more items than fit are in it: the probe fills the list (the dialog is thrown away).
DWORD TemplateStyle(HWND control, const std::wstring& cls) {
    DWORD style = static_cast<DWORD>(::GetWindowLongPtrW(control, GWL_STYLE));
    if ((::GetWindowLongPtrW(control, GWL_EXSTYLE) & WS_EX_CLIENTEDGE) != 0) style |= WS_BORDER;
    COMBOBOXINFO combo{};
    combo.cbSize = sizeof(combo);
    if (cls == L"ComboBox" && ::GetComboBoxInfo(control, &combo) && combo.hwndList != nullptr) {
        for (int i = 0; i < 50; ++i) ::SendMessageW(control, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"x"));
        // Only the scroll bar bit is taken over; the other style bits of the list are not the
        // combo box's own.
        style |= static_cast<DWORD>(::GetWindowLongPtrW(combo.hwndList, GWL_STYLE)) & WS_VSCROLL;
    }
    return style;
}

bool IsExtendedTemplate(int resourceId) {
    const HMODULE module = ::GetModuleHandleW(nullptr);
    const HRSRC found = ::FindResourceW(module, MAKEINTRESOURCEW(resourceId), MAKEINTRESOURCEW(5));
    if (found == nullptr) return false;
    const auto* words = static_cast<const WORD*>(::LockResource(::LoadResource(module, found)));
    // An extended template starts with the words 1 and 0xFFFF, while a plain one starts with its
    // style.
    return words != nullptr && words[0] == 1 && words[1] == 0xFFFF;
}

void CheckControl(HWND control, const ExpectedControl& want, size_t index) {
    SCOPED_TRACE("control #" + std::to_string(index) + " id " + std::to_string(want.id));
    const std::wstring cls = ClassName(control);
    EXPECT_EQ(ControlId(control), want.id);
    EXPECT_EQ(cls, std::wstring(want.cls));
    if (want.text != nullptr) {
        EXPECT_EQ(WindowText(control), std::wstring(want.text));
    }
    const DWORD style = TemplateStyle(control, cls);
    EXPECT_EQ(style & want.style, want.style) << std::hex << "style " << style;
    // A failing bit is printed with the whole style in hex, after the changes made by
    // TemplateStyle.
    EXPECT_EQ(style & want.absent, 0u) << std::hex << "style " << style;
    const DWORD exact = ExactBits(cls);
    // Bits in the mask must match both ways: an edit listed with ES_RIGHT alone fails if it also
    // has ES_AUTOHSCROLL.
    EXPECT_EQ(style & exact, want.style & exact) << std::hex << "style " << style;
    // Visible is the default, so a table names WS_VISIBLE only as an absent bit. The style bit is
    // used because IsWindowVisible would also depend on the dialog being shown.
    EXPECT_EQ((style & WS_VISIBLE) != 0, (want.absent & WS_VISIBLE) == 0);
    // Enabled is the default in the same way: a disabled control fails unless its row asks for
    // WS_DISABLED.
    EXPECT_EQ((style & WS_DISABLED) != 0, (want.style & WS_DISABLED) != 0);
}

}  // namespace

InertDialog CreateInertDialog(int resourceId) {
    // The returned wrapper owns the window and destroys it through DialogWindowTraits::close.
    return InertDialog(::CreateDialogParamW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(resourceId), nullptr,
                                            InertDialogProc, 0));
}

void CheckDialogTemplate(const ExpectedDialog& expected) {
    SCOPED_TRACE("dialog " + std::to_string(expected.resourceId));
    const InertDialog window = CreateInertDialog(expected.resourceId);
    ASSERT_TRUE(window);
    const HWND dialog = window.get();

    EXPECT_EQ(WindowText(dialog), std::wstring(expected.caption));
    const DWORD style = static_cast<DWORD>(::GetWindowLongPtrW(dialog, GWL_STYLE));
    EXPECT_EQ(style & WS_SYSMENU, 0u);
    EXPECT_NE(style & WS_CAPTION, 0u);
    EXPECT_EQ((style & DS_MODALFRAME) != 0, expected.modalFrame);
    if (expected.hidden) {
        EXPECT_FALSE(::IsWindowVisible(dialog));
    }
    EXPECT_EQ(IsExtendedTemplate(expected.resourceId), expected.extended);

    // MapDialogRect turns dialog units into pixels with the dialog's own font. With base units of
    // 6 by 13 pixels, 136 by 63 units become 204 by 102, so the tables hold on other display
    // settings too.
    RECT size{0, 0, expected.width, expected.height};
    ::MapDialogRect(dialog, &size);
    RECT client{};
    ::GetClientRect(dialog, &client);
    EXPECT_EQ(client.right, size.right);
    EXPECT_EQ(client.bottom, size.bottom);

    LOGFONTW font{};
    ::GetObjectW(reinterpret_cast<HFONT>(::SendMessageW(dialog, WM_GETFONT, 0, 0)), sizeof(font), &font);
    EXPECT_EQ(std::wstring(font.lfFaceName), std::wstring(expected.fontFace));
    const HDC screen = ::GetDC(nullptr);
    // A negative height means character height without internal leading. 8 points at 96 dots per
    // inch give 8 * 96 / 72, rounded to 11, so lfHeight is -11.
    EXPECT_EQ(font.lfHeight, -::MulDiv(expected.fontPoints, ::GetDeviceCaps(screen, LOGPIXELSY), 72));
    ::ReleaseDC(nullptr, screen);

    size_t index = 0;
    // The dialog manager creates the controls in template order and this walk returns them in that
    // order, so the index is the row of the table.
    for (HWND child = ::GetWindow(dialog, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (index < expected.controls.size()) {
            CheckControl(child, expected.controls[index], index);
        } else {
            ADD_FAILURE() << "extra control, id " << ControlId(child);
        }
        ++index;
    }
    // Catches missing controls, which the loop never gets to see.
    EXPECT_EQ(index, expected.controls.size());

    for (const auto& [box, group] : expected.cornerBoxes) {
        RECT boxRect{}, groupRect{};
        ::GetWindowRect(::GetDlgItem(dialog, box), &boxRect);
        ::GetWindowRect(::GetDlgItem(dialog, group), &groupRect);
        // Both rectangles are in screen coordinates. PtInRect counts the left and top edges as
        // inside but not the right and bottom ones.
        EXPECT_TRUE(::PtInRect(&boxRect, POINT{groupRect.left, groupRect.top}))
            << "check box " << box << " off the corner of group " << group;
    }
}
