#include "sale/CLBTRSHDRdialog.h"

#include "device/ScanDecimal.h"
#include "framework/MessageBoxes.h"
#include "resources/resource.h"

namespace {
constexpr int kMinLines = 1;
constexpr int kMaxLines = 80;
// Asks the printer for a receipt whose lines are not declared in advance.
constexpr std::uint8_t kOnLineReceipt = 0;
}  // namespace

const fw::MessageMap<CLBTRSHDRdialog> CLBTRSHDRdialog::kMessages{
    .commands = {{IDC_LBTRSHDR_SEND, BN_CLICKED, &CLBTRSHDRdialog::OnSend},
                 {IDC_CLOSE, BN_CLICKED, &CLBTRSHDRdialog::OnClose},
                 {IDC_LBTRSHDR_ONLINE, BN_CLICKED, &CLBTRSHDRdialog::OnOnLineClicked}},
};

bool CLBTRSHDRdialog::OnInitDialog() {
    m_btnCancel.Attach(Item(IDCANCEL));
    m_chkOnLine.Attach(Item(IDC_LBTRSHDR_ONLINE));
    m_edLines.Attach(Item(IDC_LBTRSHDR_LINES));
    m_spinLines.Attach(Item(IDC_LBTRSHDR_LINES_SPIN));
    m_stLinesLabel.Attach(Item(IDC_LBTRSHDR_LINES_LABEL));
    DisableCancelButton();
    m_spinLines.SetRange(kMinLines, kMaxLines);
    m_spinLines.SetPos(kMinLines);
    m_chkOnLine.SetChecked(true);
    OnOnLineClicked();
    return true;
}

void CLBTRSHDRdialog::OnSend() {
    std::uint8_t lineCount = kOnLineReceipt;
    if (!m_chkOnLine.IsChecked()) {
        // The typed text, not the spin position: the operator may type past the range.
        const auto typed = ScanDecimal(m_edLines.Text());
        if (!typed || *typed < kMinLines || *typed > kMaxLines) {
            fw::ShowWarningBox(L"Numery linii powinny być z zakresu 1-80");
            return;
        }
        lineCount = static_cast<std::uint8_t>(*typed);
    }
    const int result = m_session.Device().LBTRSHDR(lineCount);
    if (result != 0) m_session.ReportDeviceError(L"LBTRSHDR !", result);
}

void CLBTRSHDRdialog::OnOnLineClicked() {
    m_bLinesEnabled = !m_chkOnLine.IsChecked();
    m_spinLines.Enable(m_bLinesEnabled);
    m_edLines.Enable(m_bLinesEnabled);
    m_stLinesLabel.Enable(m_bLinesEnabled);
}
