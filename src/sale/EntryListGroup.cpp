/*
 * Runs a list whose rows are typed into three fields and added or removed at the end. Attach must
 * come first, since the other methods work on the controls it ties. The caller owns the row count
 * and passes it in; it must equal the number of rows in the list, because it serves as the index
 * of the next row and decides which buttons are usable.
 */
#include "sale/EntryListGroup.h"

void CEntryListGroup::Attach(const fw::CDialog& dialog) {
    // Kept for later field access, so the dialog must outlive this group.
    m_dialog = &dialog;
    m_chkOn.Attach(dialog.Item(m_ids.check));
    m_btnAdd.Attach(dialog.Item(m_ids.add));
    m_btnRemove.Attach(dialog.Item(m_ids.remove));
    m_lvRows.Attach(dialog.Item(m_ids.list));
}

void CEntryListGroup::InsertColumns(const Column (&columns)[kColumnCount]) const {
    for (int index = 0; index < kColumnCount; ++index)
        m_lvRows.InsertColumn(index, columns[index].heading, LVCFMT_RIGHT, m_lvRows.StringWidth(columns[index].widthTemplate));
}

void CEntryListGroup::ApplySwitch(int count) const {
    const bool on = IsOn();
    m_dialog->EnableItems(m_ids.fields, on);
    m_dialog->EnableItems(m_ids.frame, on);
    m_lvRows.Enable(on);
    // With a limit of 3, a count of 3 leaves only the remove button usable, and a count of 0 only
    // the add button.
    m_btnAdd.Enable(on && count < m_maxRows);
    m_btnRemove.Enable(on && count > 0);
}

void CEntryListGroup::Clear(int& count) const {
    m_lvRows.DeleteAllItems();
    count = 0;
    m_btnAdd.Enable(true);
    m_btnRemove.Enable(false);
}

void CEntryListGroup::SetField(int index, const std::wstring& text) const {
    ::SetWindowTextW(m_dialog->Item(m_ids.fields[index]), text.c_str());
}

std::wstring CEntryListGroup::FieldText(int index) const { return fw::CControl(m_dialog->Item(m_ids.fields[index])).Text(); }

void CEntryListGroup::ClearFields() const {
    for (int index = 0; index < kColumnCount; ++index) SetField(index, L"");
}

// The fields are neither checked nor cleared: an empty field makes an empty cell.
void CEntryListGroup::AddRow(int& count) const {
    if (count >= m_maxRows) return;   // the record has no room for another row
    // The row must exist before its other cells can be set, so column 0 goes in with the insert.
    m_lvRows.InsertItem(count, FieldText(0));
    for (int index = 1; index < kColumnCount; ++index) m_lvRows.SetItemText(count, index, FieldText(index));
    ++count;
    if (count == m_maxRows) m_btnAdd.Enable(false);
    m_btnRemove.Enable(true);
}

// Always the last row, whatever is selected.
void CEntryListGroup::RemoveLastRow(int& count) const {
    if (count <= 0) return;
    m_btnAdd.Enable(true);
    // Lowered first, so that it is the index of the last row: of 3 rows, row 2 is deleted.
    --count;
    m_lvRows.DeleteItem(count);
    if (count == 0) m_btnRemove.Enable(false);
}

CEntryListGroup::Row CEntryListGroup::RowTexts(int row) const {
    Row texts;
    for (int index = 0; index < kColumnCount; ++index) texts[index] = m_lvRows.ItemText(row, index);
    return texts;
}
