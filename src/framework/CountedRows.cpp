/*
 * Ties a spin's position to the enabled state of a form's rows; Attach must run first, since the
 * other methods use its range and row callback.
 */
#include "framework/CountedRows.h"

#include <algorithm>
#include <utility>

namespace fw {

void CCountedRows::Attach(const CDialog& dialog, int spinId, int minCount, int maxCount, RowSwitch switchRow) {
    m_spCount.Attach(dialog.Item(spinId));
    m_minCount = minCount;
    m_maxCount = maxCount;
    m_switchRow = std::move(switchRow);
    m_spCount.SetRange(minCount, maxCount);
}

int CCountedRows::Count() const { return std::clamp(m_spCount.Pos().value_or(m_maxCount), m_minCount, m_maxCount); }

void CCountedRows::SetCount(int count) const {
    m_spCount.SetPos(count);
    EnableRows(count);
}

void CCountedRows::EnableRows(int n) const {
    if (n < 0 || n > m_maxCount) return;
    for (int row = 0; row < m_maxCount; ++row) m_switchRow(row, row < n);
}

LRESULT CCountedRows::OnDeltaPos(const NMHDR& header) const {
    const auto& change = reinterpret_cast<const NMUPDOWN&>(header);
    const int proposed = change.iPos + change.iDelta;
    // The notification precedes the move, hence the sum. With a minimum of 1, a step to 0 must
    // stop here, because EnableRows accepts 0 and would disable every row.
    if (proposed >= m_minCount) EnableRows(proposed);
    return 0;
}

}  // namespace fw
