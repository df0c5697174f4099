#include "programming/CLBSETHDRdialog.h"

#include <algorithm>
#include <string>

#include "device/Cp1250.h"
#include "resources/resource.h"

const fw::MessageMap<CLBSETHDRdialog> CLBSETHDRdialog::kMessages{
    .commands = {{IDC_LBSETHDR_DEFAULTS, BN_CLICKED, &CLBSETHDRdialog::OnDefaults},
                 {IDC_LBSETHDR_SEND, BN_CLICKED, &CLBSETHDRdialog::OnSend},
                 {IDC_CLOSE, BN_CLICKED, &CLBSETHDRdialog::OnClose},
                 {IDC_LBSETHDR_REGISTER_ON, BN_CLICKED, &CLBSETHDRdialog::OnRegisterOnClicked}},
};

bool CLBSETHDRdialog::OnInitDialog() {
    m_grpRegister.Attach(Item(IDC_LBSETHDR_REGISTER_GROUP));
    m_stCashier.Attach(Item(IDC_LBSETHDR_CASHIER_LABEL));
    m_stRegisterNo.Attach(Item(IDC_LBSETHDR_REGISTER_NO_LABEL));
    m_edHeader.Attach(Item(IDC_LBSETHDR_HEADER));
    m_edCashier.Attach(Item(IDC_LBSETHDR_CASHIER));
    m_edRegisterNo.Attach(Item(IDC_LBSETHDR_REGISTER_NO));
    m_chkRegister.Attach(Item(IDC_LBSETHDR_REGISTER_ON));

    DisableCancelButton();
    m_chkRegister.SetChecked(true);
    OnDefaults();
    return true;
}

// The header the operator typed stays: only the register and cashier have defaults.
void CLBSETHDRdialog::OnDefaults() {
    m_edRegisterNo.SetText(L"kas1");
    m_edCashier.SetText(L"kasjer2");
    m_chkRegister.SetChecked(true);
    OnRegisterOnClicked();
}

void CLBSETHDRdialog::OnRegisterOnClicked() {
    const bool on = m_chkRegister.IsChecked();
    for (const fw::CControl& control : {m_grpRegister, m_edCashier, m_edRegisterNo, m_stCashier, m_stRegisterNo})
        control.Enable(on);
}

// The texts outlive the call: the library may keep the pointers until the next send.
void CLBSETHDRdialog::OnSend() {
    static std::string s_cashier;
    static std::string s_registerNo;
    static std::string s_header;
    static const char* s_cashierArg = nullptr;
    static const char* s_registerNoArg = nullptr;

    if (m_chkRegister.IsChecked()) {
        s_cashier = ToCp1250(m_edCashier.Text());
        s_registerNo = ToCp1250(m_edRegisterNo.Text());
        s_cashierArg = s_cashier.c_str();
        s_registerNoArg = s_registerNo.c_str();
    } else {
        s_cashierArg = nullptr;
        s_registerNoArg = nullptr;
    }
    // Each typed line break reaches the printer as a single carriage return.
    s_header = ToCp1250(m_edHeader.Text());
    std::erase(s_header, '\n');

    const int result = m_session.Device().LBSETHDR(s_header.c_str(), s_registerNoArg, s_cashierArg);
    if (result != 0) m_session.ReportDeviceError(L"LBSETHDR !", result);
}
