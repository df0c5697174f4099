#pragma once
#include <windows.h>
#include <commctrl.h>

#include <functional>

#include "framework/Dialog.h"
#include "framework/UpDown.h"

namespace fw {

// A spin that says how many rows of a form are in use: the first n rows are enabled, the rest
// disabled. The count is the spin's position, kept within the range whatever the buddy holds.
class CCountedRows {
public:
    // Enables or disables the controls of one row (0 is the first).
    using RowSwitch = std::function<void(int row, bool inUse)>;

    void Attach(const CDialog& dialog, int spinId, int minCount, int maxCount, RowSwitch switchRow);

    const CUpDown& Spin() const noexcept { return m_spCount; }
    // The spin's position within the range; the highest count while the buddy holds no number.
    int Count() const;
    // Moves the spin and enables the rows to match.
    void SetCount(int count) const;
    // The first n rows in use, 0 for none; a count above the range changes nothing.
    void EnableRows(int n) const;
    // For UDN_DELTAPOS: the rows follow the count the spin moves to; a step past either end of
    // the range changes nothing. The move is always allowed.
    LRESULT OnDeltaPos(const NMHDR& header) const;

private:
    CUpDown m_spCount;
    int m_minCount = 1;
    int m_maxCount = 1;
    RowSwitch m_switchRow;
};

}  // namespace fw
