#pragma once
#include <initializer_list>

#include "framework/CountedRows.h"
#include "framework/Dialog.h"
#include "framework/SwitchedGroup.h"

namespace fw {

// A check box that enables a spin whose count enables rows: while the box is checked, as many
// rows are in use as the spin shows; while it is clear, none.
class CSwitchedRows {
public:
    // `controlIds` are the spin and what goes with it (its buddy, labels, group box), enabled
    // with the box; the count runs from 1 to maxCount.
    void Attach(const CDialog& dialog, int checkBoxId, std::initializer_list<int> controlIds, int spinId, int maxCount,
                CCountedRows::RowSwitch switchRow);

    bool IsOn() const { return m_switch.IsOn(); }
    // Rows in use: the spin's count while on, none otherwise.
    int Count() const { return IsOn() ? m_rows.Count() : 0; }
    const CUpDown& Spin() const noexcept { return m_rows.Spin(); }
    // Checks or clears the box and follows it.
    void SetChecked(bool checked) const;
    // The spin and the rows follow the box.
    void Follow() const;
    // For UDN_DELTAPOS of the spin.
    LRESULT OnDeltaPos(const NMHDR& header) const { return m_rows.OnDeltaPos(header); }

private:
    CSwitchedGroup m_switch;
    CCountedRows m_rows;
};

}  // namespace fw
