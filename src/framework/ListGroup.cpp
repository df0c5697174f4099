/*
 * Runs a switched list whose rows are built from three input fields. Attach comes first, since it
 * binds the controls and sets the row limit. The list view holds the only copy of the rows, so the
 * methods ask it for the count each time, and those that change the rows or the switch finish by
 * refreshing the buttons.
 */
#include "framework/ListGroup.h"

namespace fw {

void CListGroup::Attach(const CDialog& dialog, const Ids& ids, int maxRows) {
    m_maxRows = maxRows;
    // The add and remove buttons are left out of the switched controls, because their state also
    // depends on the row count; EnableButtons sets them.
    m_switch.Attach(dialog, ids.check,
                    {ids.fields[0], ids.fields[1], ids.fields[2], ids.list, ids.frame[0], ids.frame[1], ids.frame[2],
                     ids.frame[3]});
    for (int index = 0; index < kFieldCount; ++index) m_edFields[index].Attach(dialog.Item(ids.fields[index]));
    m_btnAdd.Attach(dialog.Item(ids.add));
    m_btnRemove.Attach(dialog.Item(ids.remove));
    m_lvRows.Attach(dialog.Item(ids.list));
}

void CListGroup::InsertColumns(std::span<const CListView::Column, kFieldCount> columns) const {
    m_lvRows.InsertColumns(columns);
}

void CListGroup::SetChecked(bool checked) const {
    m_switch.SetChecked(checked);
    Follow();
}

void CListGroup::Follow() const {
    m_switch.Follow();
    EnableButtons();
}

// With a limit of 3 and the group on, 0 rows enable only add, 1 or 2 enable both, and 3 only
// remove.
void CListGroup::EnableButtons() const {
    const bool on = IsOn();
    const int count = Count();
    m_btnAdd.Enable(on && count < m_maxRows);
    m_btnRemove.Enable(on && count > 0);
}

void CListGroup::Clear() const {
    m_lvRows.DeleteAllItems();
    EnableButtons();
}

void CListGroup::SetField(int index, const std::wstring& text) const { m_edFields[index].SetText(text); }

void CListGroup::ClearFields() const {
    for (const CControl& field : m_edFields) field.SetText(L"");
}

// The fields are neither checked nor cleared: an empty field makes an empty cell.
void CListGroup::AddRow() const {
    const int count = Count();
    if (count >= m_maxRows) return;   // the record has no room for another row
    // The old count is the new row's index. The row must be inserted with its first cell before
    // the other cells can be set.
    m_lvRows.InsertItem(count, m_edFields[0].Text());
    for (int index = 1; index < kFieldCount; ++index) m_lvRows.SetItemText(count, index, m_edFields[index].Text());
    EnableButtons();
}

// Always the last row, whatever is selected.
void CListGroup::RemoveLastRow() const {
    const int count = Count();
    if (count <= 0) return;
    m_lvRows.DeleteItem(count - 1);
    EnableButtons();
}

// Returns copies in list order, with the cells of a row in field order.
std::vector<CListGroup::Row> CListGroup::Rows() const {
    const int count = Count();
    std::vector<Row> rows(static_cast<std::size_t>(count));
    for (int row = 0; row < count; ++row)
        for (int index = 0; index < kFieldCount; ++index)
            rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(index)] = m_lvRows.ItemText(row, index);
    return rows;
}

}  // namespace fw
