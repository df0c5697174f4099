#pragma once
#include <array>
#include <span>
#include <string>
#include <vector>

#include "framework/Button.h"
#include "framework/Dialog.h"
#include "framework/ListView.h"
#include "framework/SwitchedGroup.h"

namespace fw {

// A switched list of a form: its check box, three input fields whose texts make a row, an add
// and a remove button, the list, and the labels and group box around them. Rows are added and
// removed at the end only; the list view's own count is the row count.
class CListGroup {
public:
    static constexpr int kFieldCount = 3;
    using Row = std::array<std::wstring, kFieldCount>;

    struct Ids {
        int check;
        int fields[kFieldCount];
        int add;
        int remove;
        int list;
        int frame[kFieldCount + 1];   // the labels and the group box
    };

    void Attach(const CDialog& dialog, const Ids& ids, int maxRows);
    void InsertColumns(std::span<const CListView::Column, kFieldCount> columns) const;

    bool IsOn() const { return m_switch.IsOn(); }
    // Checks or clears the box and follows it.
    void SetChecked(bool checked) const;
    // Enables the group while it is switched on; the add button also needs room, remove a row.
    void Follow() const;

    int Count() const { return m_lvRows.ItemCount(); }
    // Empties the list; the fields keep their texts.
    void Clear() const;
    void SetField(int index, const std::wstring& text) const;
    void ClearFields() const;
    void AddRow() const;
    void RemoveLastRow() const;
    std::vector<Row> Rows() const;

private:
    void EnableButtons() const;

    int m_maxRows = 0;
    CSwitchedGroup m_switch;
    std::array<CControl, kFieldCount> m_edFields;
    CButton m_btnAdd;
    CButton m_btnRemove;
    CListView m_lvRows;
};

}  // namespace fw
