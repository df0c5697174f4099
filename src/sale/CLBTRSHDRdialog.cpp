/*
 * Shows a form with an on-line switch and a line count, and turns the choice into the single byte
 * that the printer's LBTRSHDR function takes. OnInitDialog sets the form up with the switch
 * ticked, and OnOnLineClicked keeps the count controls in step with it. OnSend keeps no choice
 * from earlier: it reads the switch and the edit afresh each time.
 */
#include "sale/CLBTRSHDRdialog.h"

#include "device/ScanDecimal.h"
#include "framework/MessageBoxes.h"
#include "framework/UpDown.h"
#include "resources/resource.h"

namespace {
constexpr int kMinLines = 1;
constexpr int kMaxLines = 80;
// Asks the printer for a receipt whose lines are not declared in advance.
constexpr std::uint8_t kOnLineReceipt = 0;
}  // namespace

const UINT CLBTRSHDRdialog::kTemplateId = IDD_LBTRSHDR;

const fw::MessageMap<CLBTRSHDRdialog> CLBTRSHDRdialog::kMessages{
    .commands = {{IDC_LBTRSHDR_SEND, BN_CLICKED, &CLBTRSHDRdialog::OnSend},
                 {IDC_CLOSE, BN_CLICKED, &CLBTRSHDRdialog::OnClose},
                 {IDC_LBTRSHDR_ONLINE, BN_CLICKED, &CLBTRSHDRdialog::OnOnLineClicked}},
};

bool CLBTRSHDRdialog::OnInitDialog() {
    m_edLines.Attach(Item(IDC_LBTRSHDR_LINES));
    // The group works in reverse: ticking the box takes the count out of use, so IsOn is true when
    // a count has to be sent.
    m_lines.Attach(*this, IDC_LBTRSHDR_ONLINE,
                   {IDC_LBTRSHDR_LINES_SPIN, IDC_LBTRSHDR_LINES, IDC_LBTRSHDR_LINES_LABEL},
                   fw::CSwitchedGroup::Enables::WhenClear);
    DisableCancelButton();
    const fw::CUpDown spin(Item(IDC_LBTRSHDR_LINES_SPIN));
    spin.SetRange(kMinLines, kMaxLines);
    spin.SetPos(kMinLines);
    m_lines.SetChecked(true);
    OnOnLineClicked();
    return true;
}

void CLBTRSHDRdialog::OnSend() {
    std::uint8_t lineCount = kOnLineReceipt;
    if (m_lines.IsOn()) {
        // The typed text, not the spin position: the operator may type past the range.
        const auto typed = ScanDecimal(m_edLines.Text());
        // Unreadable text, 0 and 81 stop here with nothing sent; 1 and 80 pass. A typed 0 must not
        // get through, because the printer would take it as kOnLineReceipt.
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
    m_lines.Follow();
    m_bLinesEnabled = m_lines.IsOn();
}
