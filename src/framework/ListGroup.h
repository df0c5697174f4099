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
// removed at the end only; the group counts them.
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

    CListGroup(const Ids& ids, int maxRows) noexcept : m_ids(ids), m_maxRows(maxRows) {}

    void Attach(const CDialog& dialog);
    void InsertColumns(std::span<const CListView::Column, kFieldCount> columns) const;

    bool IsOn() const { return m_switch.IsChecked(); }
    // Checks or clears the box and follows it.
    void SetOn(bool on) const;
    // Enables the group while it is switched on; the add button also needs room, remove a row.
    void Follow() const;

    int Count() const noexcept { return m_count; }
    // Empties the list; the fields keep their texts.
    void Clear();
    void SetField(int index, const std::wstring& text) const;
    void ClearFields() const;
    void AddRow();
    void RemoveLastRow();
    std::vector<Row> Rows() const;

private:
    std::wstring FieldText(int index) const;

    Ids m_ids;
    int m_maxRows;
    int m_count = 0;
    const CDialog* m_dialog = nullptr;
    CSwitchedGroup m_switch;
    CButton m_btnAdd;
    CButton m_btnRemove;
    CListView m_lvRows;
};

}  // namespace fw
