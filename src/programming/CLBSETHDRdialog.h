#pragma once
#include "device/DeviceSession.h"
#include "framework/Button.h"
#include "routing/CommandDialog.h"

// Programs the receipt header, optionally with the cash register number and the cashier.
class CLBSETHDRdialog final : public CCommandDialog<CLBSETHDRdialog> {
public:
    static constexpr UINT kTemplateId = 138;
    static constexpr const wchar_t* kNewFailedText = L"new CLBSETHDRdialog failed !";
    static constexpr const wchar_t* kCreateFailedText = L"p_CLBSETHDRdialog->Create() failed !";
    static const fw::MessageMap<CLBSETHDRdialog> kMessages;

    explicit CLBSETHDRdialog(const CDeviceSession& session) noexcept : m_session(session) {}

private:
    bool OnInitDialog() override;
    void OnDefaults();
    void OnSend();
    void OnRegisterOnClicked();

    fw::CControl m_grpRegister;
    fw::CControl m_stCashier;
    fw::CControl m_stRegisterNo;
    fw::CControl m_edHeader;
    fw::CControl m_edCashier;
    fw::CControl m_edRegisterNo;
    fw::CButton m_chkRegister;
    const CDeviceSession& m_session;
};
