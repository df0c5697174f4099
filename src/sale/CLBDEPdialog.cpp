#include "sale/CLBDEPdialog.h"

#include "framework/DataExchange.h"
#include "resources/resource.h"
#include "sale/DepositRecord.h"

namespace {
constexpr int kTaken = 0;   // "Pobrana"; any other direction counts as returned
}  // namespace

const UINT CLBDEPdialog::kTemplateId = IDD_LBDEP;

const fw::MessageMap<CLBDEPdialog> CLBDEPdialog::kMessages{
    .commands = {{IDC_LBDEP_SEND, BN_CLICKED, &CLBDEPdialog::OnSend},
                 {IDC_CLOSE, BN_CLICKED, &CLBDEPdialog::OnClose},
                 {IDC_LBDEP_DEFAULTS, BN_CLICKED, &CLBDEPdialog::OnDefaults},
                 {IDC_LBDEP_OPTIONAL, BN_CLICKED, &CLBDEPdialog::FollowSwitch<&CLBDEPdialog::m_optional>}},
};

bool CLBDEPdialog::OnInitDialog() {
    AttachItems({{IDC_LBDEP_NUMBER, m_edNumber}, {IDC_LBDEP_QUANTITY, m_edQuantity}});
    m_optional.Attach(*this, IDC_LBDEP_OPTIONAL,
                      {IDC_LBDEP_NUMBER, IDC_LBDEP_QUANTITY, IDC_LBDEP_NUMBER_LABEL, IDC_LBDEP_QUANTITY_LABEL,
                       IDC_LBDEP_OPTIONAL_GROUP});
    OnDefaults();
    return true;
}

void CLBDEPdialog::DoDataExchange(fw::CDataExchange& dx) {
    dx.Check(IDC_LBDEP_STORNO, m_bStorno);
    dx.Text(IDC_LBDEP_AMOUNT, m_strAmount);
    dx.Radio(IDC_LBDEP_TAKEN, m_nDirection);
}

void CLBDEPdialog::OnSend() {
    // The library may hold on to the record and its texts until the next deposit is sent,
    // also after this dialog is gone: the amount is copied too, not pointed to in the dialog.
    static CDepositRecord s_record;

    UpdateData(true);
    Deposit deposit{m_strAmount, std::nullopt};
    if (m_optional.IsOn()) deposit.item = Deposit::Item{m_edNumber.Text(), m_edQuantity.Text()};
    LBDEP_PARAMS& params = s_record.Build(deposit);

    const DeviceFunctionTable& device = m_session.Device();
    const device::LBDEPFn send = m_bStorno == 0 ? (m_nDirection == kTaken ? device.LBDEP_P : device.LBDEP_M)
                                                : (m_nDirection == kTaken ? device.LBDEPSTR_P : device.LBDEPSTR_M);
    const int result = send(&params);
    if (result != 0) m_session.ReportDeviceError(L"LBDEP !", result);
}

// The amount has no default: it shows the amount of the last send.
void CLBDEPdialog::OnDefaults() {
    m_bStorno = 0;
    m_nDirection = kTaken;
    UpdateData(false);
    m_edNumber.SetText(L"1");
    m_edQuantity.SetText(L"1");
    m_optional.SetChecked(true);
}
