/*
 * Lets the operator send a receipt header to the device. The table routes button clicks to
 * handlers; OnSend gathers the inputs, makes the device call and reports a nonzero result through
 * the session.
 */
#include "programming/CLBSETHDRdialog.h"

#include "programming/HeaderTexts.h"
#include "resources/resource.h"

const UINT CLBSETHDRdialog::kTemplateId = IDD_LBSETHDR;

const fw::MessageMap<CLBSETHDRdialog> CLBSETHDRdialog::kMessages{
    .commands = {{IDC_LBSETHDR_DEFAULTS, BN_CLICKED, &CLBSETHDRdialog::OnDefaults},
                 {IDC_LBSETHDR_SEND, BN_CLICKED, &CLBSETHDRdialog::OnSend},
                 {IDC_CLOSE, BN_CLICKED, &CLBSETHDRdialog::OnClose},
                 {IDC_LBSETHDR_REGISTER_ON, BN_CLICKED, &CLBSETHDRdialog::FollowSwitch<&CLBSETHDRdialog::m_register>}},
};

// The controls are attached first, because OnDefaults already works on m_register.
bool CLBSETHDRdialog::OnInitDialog() {
    m_edHeader.Attach(Item(IDC_LBSETHDR_HEADER));
    m_register.Attach(*this, {IDC_LBSETHDR_REGISTER_ON, IDC_LBSETHDR_REGISTER_GROUP, IDC_LBSETHDR_REGISTER_NO,
                              IDC_LBSETHDR_REGISTER_NO_LABEL, IDC_LBSETHDR_CASHIER, IDC_LBSETHDR_CASHIER_LABEL});
    DisableCancelButton();
    OnDefaults();
    return true;
}

void CLBSETHDRdialog::OnSend() {
    // The texts outlive the call: the library may keep the pointers until the next send.
    static CHeaderTexts s_texts;
    // The static object is shared by all instances of the dialog, so its texts also survive
    // closing it.
    const HeaderArguments arguments = s_texts.Build(m_edHeader.Text(), m_register.Read());
    const int result = m_session.Device().LBSETHDR(arguments.header, arguments.registerNo, arguments.cashier);
    // Zero means success, and nothing is shown for it here.
    if (result != 0) m_session.ReportDeviceError(L"LBSETHDR !", result);
}
