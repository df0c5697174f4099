#include "status/CLBFSTRQdialog.h"

#include "device/CenturyYear.h"
#include "device/ReservedRecord.h"
#include "device/ScanDecimal.h"
#include "framework/MessageBoxes.h"
#include "resources/resource.h"
#include "status/FiscalMemoryPosition.h"
#include "status/FiscalRecordNodes.h"

const UINT CLBFSTRQdialog::kTemplateId = IDD_LBFSTRQ;

const fw::MessageMap<CLBFSTRQdialog> CLBFSTRQdialog::kMessages{
    .commands = {{IDC_CLOSE, BN_CLICKED, &CLBFSTRQdialog::OnClose},
                 {IDC_LBFSTRQ_READ, BN_CLICKED, &CLBFSTRQdialog::OnRead},
                 {IDC_LBFSTRQ_BY_DATE, BN_CLICKED, &CLBFSTRQdialog::OnStartChoiceClicked},
                 {IDC_LBFSTRQ_BY_NUMBER, BN_CLICKED, &CLBFSTRQdialog::OnStartChoiceClicked}},
};

bool CLBFSTRQdialog::OnInitDialog() {
    AttachItems({{IDC_LBFSTRQ_TIME, m_dtTime}, {IDC_LBFSTRQ_NUMBER, m_edNumber}, {IDC_LBFSTRQ_BY_NUMBER, m_rbNumber},
                 {IDC_LBFSTRQ_BY_DATE, m_rbDate}, {IDC_LBFSTRQ_DATE, m_dtDate}, {IDC_LBFSTRQ_RECORDS, m_tvRecords}});
    DisableCancelButton();
    m_rbNumber.SetChecked(true);
    OnStartChoiceClicked();
    m_edNumber.SetText(L"0");
    return true;
}

void CLBFSTRQdialog::OnStartChoiceClicked() {
    const bool byDate = m_rbDate.IsChecked();
    m_dtDate.Enable(byDate);
    m_dtTime.Enable(byDate);
    m_edNumber.Enable(!byDate);
}

// Reads from the chosen start to the end mark. A failed read keeps the records shown so far;
// a refused start keeps the previous tree.
void CLBFSTRQdialog::OnRead() {
    static ReservedRecord<LBFSTRQ27_PARAMS, kLBFSTRQ27_ReservedSize> s_buffer{};
    static std::uint8_t s_recordType = 0;

    if (!(m_rbDate.IsChecked() ? PositionByDate() : PositionByNumber())) return;
    m_tvRecords.DeleteAllItems();
    const device::LBFSTRQ27Fn readRecord = m_session.Device().LBFSTRQ27;
    for (;;) {
        const int result = readRecord(&s_buffer.params, &s_recordType);
        if (result != 0) {
            m_session.ReportDeviceError(L"LBFSTRQ27 !", result);
            return;
        }
        if (s_recordType == kEndOfRecords) return;
        // The texts are copied now: the library may reuse their storage on the next call.
        if (const auto node = NodeOfFiscalRecord(s_recordType, s_buffer.params)) AppendNode(TVI_ROOT, *node);
    }
}

// An empty number, or one without digits, positions nothing: reading goes on from where the
// library stands.
bool CLBFSTRQdialog::PositionByNumber() const {
    const auto number = ScanDecimal(m_edNumber.Text());
    if (!number) return true;
    const int result = m_session.Device().LBFSTRQ26(*number);
    if (result != 0) {
        m_session.ReportDeviceError(L"LBFSTRQ26 !", result);
        return false;
    }
    return true;
}

bool CLBFSTRQdialog::PositionByDate() const {
    // The library may hold on to the record until the next positioning, also after this dialog is gone.
    static CFiscalMemoryPosition s_from;

    const auto date = m_dtDate.Time();
    LBFSTRQ25_PARAMS* const from = date ? s_from.Build(*date, m_dtTime.Time().value_or(SYSTEMTIME{})) : nullptr;
    if (!from) {
        fw::ShowWarningBox(kCenturyRangeWarning);
        return false;
    }
    const int result = m_session.Device().LBFSTRQ25(from);
    if (result != 0) {
        m_session.ReportDeviceError(L"LBFSTRQ25 !", result);
        return false;
    }
    return true;
}

void CLBFSTRQdialog::AppendNode(HTREEITEM parent, const FiscalRecordNode& node) {
    const HTREEITEM item = m_tvRecords.InsertItem(parent, node.text);
    if (!item) return;
    for (const FiscalRecordNode& child : node.children) AppendNode(item, child);
}
