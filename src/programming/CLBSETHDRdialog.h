#pragma once
#include "device/DeviceSession.h"
#include "programming/RegisterPart.h"
#include "routing/CommandDialog.h"

// Programs the receipt header, optionally with the cash register number and the cashier.
class CLBSETHDRdialog final : public CCommandDialog<CLBSETHDRdialog> {
public:
    static const UINT kTemplateId;
    static constexpr const wchar_t* kNewFailedText = L"new CLBSETHDRdialog failed !";
    static constexpr const wchar_t* kCreateFailedText = L"p_CLBSETHDRdialog->Create() failed !";
    static const fw::MessageMap<CLBSETHDRdialog> kMessages;

    explicit CLBSETHDRdialog(const CDeviceSession& session) noexcept : m_session(session) {}

private:
    bool OnInitDialog() override;
    // The header the operator typed stays: only the register and cashier have defaults.
    void OnDefaults() { m_register.SetDefaults(); }
    void OnSend();

    fw::CControl m_edHeader;
    CRegisterPart m_register;
    const CDeviceSession& m_session;
};
