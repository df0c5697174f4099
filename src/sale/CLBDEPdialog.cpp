#include "sale/CLBDEPdialog.h"

#include <cstddef>
#include <cstdint>
#include <string>

#include "device/Cp1250.h"
#include "framework/DataExchange.h"
#include "resources/resource.h"

namespace {
constexpr int kTaken = 0;   // "Pobrana"; any other direction counts as returned

#pragma pack(push, 1)
// The record and the word that directly follows it, as the library may read them.
struct DepositRecord {
    LBDEP_PARAMS params;
    std::int32_t optionalFields;
};
#pragma pack(pop)
static_assert(offsetof(DepositRecord, optionalFields) == sizeof(LBDEP_PARAMS));
}  // namespace

const fw::MessageMap<CLBDEPdialog> CLBDEPdialog::kMessages{
    .commands = {{IDC_LBDEP_SEND, BN_CLICKED, &CLBDEPdialog::OnSend},
                 {IDC_CLOSE, BN_CLICKED, &CLBDEPdialog::OnClose},
                 {IDC_LBDEP_DEFAULTS, BN_CLICKED, &CLBDEPdialog::OnDefaults},
                 {IDC_LBDEP_OPTIONAL, BN_CLICKED, &CLBDEPdialog::OnOptionalClicked}},
};

bool CLBDEPdialog::OnInitDialog() {
    m_btnCancel.Attach(Item(IDCANCEL));
    m_edNumber.Attach(Item(IDC_LBDEP_NUMBER));
    m_chkOptional.Attach(Item(IDC_LBDEP_OPTIONAL));
    m_grpOptional.Attach(Item(IDC_LBDEP_OPTIONAL_GROUP));
    m_stQuantity.Attach(Item(IDC_LBDEP_QUANTITY_LABEL));
    m_edQuantity.Attach(Item(IDC_LBDEP_QUANTITY));
    m_stNumber.Attach(Item(IDC_LBDEP_NUMBER_LABEL));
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
    static std::string s_amount;
    static std::string s_number;
    static std::string s_quantity;
    static DepositRecord s_record{};

    UpdateData(true);
    s_amount = ToCp1250(m_strAmount);
    LBDEP_PARAMS& params = s_record.params;
    params.amount = {0, s_amount.c_str()};
    const bool optional = m_chkOptional.IsChecked();
    if (optional) {
        s_number = ToCp1250(m_edNumber.Text());
        s_quantity = ToCp1250(m_edQuantity.Text());
        params.number = s_number.c_str();
        params.quantity = {0, s_quantity.c_str()};
    } else {
        params.number = nullptr;
        params.quantity = {0, nullptr};
    }
    // Filled, so that a library that reads a fifth field finds whether the optional ones are in use.
    s_record.optionalFields = optional ? 1 : 0;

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
    m_chkOptional.SetChecked(true);
    m_edNumber.SetText(L"1");
    m_edQuantity.SetText(L"1");
    OnOptionalClicked();
}

void CLBDEPdialog::OnOptionalClicked() {
    const bool enable = m_chkOptional.IsChecked();
    m_edNumber.Enable(enable);
    m_edQuantity.Enable(enable);
    m_stNumber.Enable(enable);
    m_stQuantity.Enable(enable);
    m_grpOptional.Enable(enable);
}
