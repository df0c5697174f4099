#include "framework/ListGroup.h"

namespace fw {

void CListGroup::Attach(const CDialog& dialog) {
    m_dialog = &dialog;
    m_switch.Attach(dialog, m_ids.check,
                    {m_ids.fields[0], m_ids.fields[1], m_ids.fields[2], m_ids.list, m_ids.frame[0], m_ids.frame[1],
                     m_ids.frame[2], m_ids.frame[3]});
    m_btnAdd.Attach(dialog.Item(m_ids.add));
    m_btnRemove.Attach(dialog.Item(m_ids.remove));
    m_lvRows.Attach(dialog.Item(m_ids.list));
    m_count = 0;
}

void CListGroup::InsertColumns(std::span<const CListView::Column, kFieldCount> columns) const {
    m_lvRows.InsertColumns(columns);
}

void CListGroup::SetOn(bool on) const {
    m_switch.SetChecked(on);
    Follow();
}

void CListGroup::Follow() const {
    m_switch.Follow();
    const bool on = IsOn();
    m_btnAdd.Enable(on && m_count < m_maxRows);
    m_btnRemove.Enable(on && m_count > 0);
}

void CListGroup::Clear() {
    m_lvRows.DeleteAllItems();
    m_count = 0;
    m_btnAdd.Enable(true);
    m_btnRemove.Enable(false);
}

void CListGroup::SetField(int index, const std::wstring& text) const {
    CControl(m_dialog->Item(m_ids.fields[index])).SetText(text);
}

std::wstring CListGroup::FieldText(int index) const { return CControl(m_dialog->Item(m_ids.fields[index])).Text(); }

void CListGroup::ClearFields() const {
    for (int index = 0; index < kFieldCount; ++index) SetField(index, L"");
}

// The fields are neither checked nor cleared: an empty field makes an empty cell.
void CListGroup::AddRow() {
    if (m_count >= m_maxRows) return;   // the record has no room for another row
    m_lvRows.InsertItem(m_count, FieldText(0));
    for (int index = 1; index < kFieldCount; ++index) m_lvRows.SetItemText(m_count, index, FieldText(index));
    ++m_count;
    if (m_count == m_maxRows) m_btnAdd.Enable(false);
    m_btnRemove.Enable(true);
}

// Always the last row, whatever is selected.
void CListGroup::RemoveLastRow() {
    if (m_count <= 0) return;
    m_btnAdd.Enable(true);
    --m_count;
    m_lvRows.DeleteItem(m_count);
    if (m_count == 0) m_btnRemove.Enable(false);
}

std::vector<CListGroup::Row> CListGroup::Rows() const {
    std::vector<Row> rows(static_cast<std::size_t>(m_count));
    for (int row = 0; row < m_count; ++row)
        for (int index = 0; index < kFieldCount; ++index)
            rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(index)] = m_lvRows.ItemText(row, index);
    return rows;
}

}  // namespace fw
