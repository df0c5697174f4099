#pragma once
#include <array>
#include <string>

#include "framework/Button.h"
#include "framework/Dialog.h"
#include "framework/ListView.h"

// A switched list of the transaction end: its check box, three input fields whose texts make a
// row, "Dodaj" and "Usuń", the list, and the labels and group box around them. Rows are added
// and removed at the end only; the dialog keeps the row count.
class CEntryListGroup {
public:
    static constexpr int kColumnCount = 3;
    using Row = std::array<std::wstring, kColumnCount>;

    struct Ids {
        int check;
        int fields[kColumnCount];
        int add;
        int remove;
        int list;
        int frame[kColumnCount + 1];   // the labels and the group box
    };
    struct Column {
        const wchar_t* heading;
        const wchar_t* widthTemplate;   // the column is as wide as the list view measures this
    };

    CEntryListGroup(const Ids& ids, int maxRows) noexcept : m_ids(ids), m_maxRows(maxRows) {}

    void Attach(const fw::CDialog& dialog);
    void InsertColumns(const Column (&columns)[kColumnCount]) const;

    bool IsOn() const { return m_chkOn.IsChecked(); }
    void SetOn(bool on) const { m_chkOn.SetChecked(on); }
    // Enables the part while it is switched on; "Dodaj" also needs room, "Usuń" a row.
    void ApplySwitch(int count) const;

    void Clear(int& count) const;
    void SetField(int index, const std::wstring& text) const;
    void ClearFields() const;
    void AddRow(int& count) const;
    void RemoveLastRow(int& count) const;
    Row RowTexts(int row) const;

private:
    std::wstring FieldText(int index) const;

    Ids m_ids;
    int m_maxRows;
    const fw::CDialog* m_dialog = nullptr;
    fw::CButton m_chkOn;
    fw::CButton m_btnAdd;
    fw::CButton m_btnRemove;
    fw::CListView m_lvRows;
};
