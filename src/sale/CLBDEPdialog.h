#pragma once
#include <string>

#include "device/DeviceSession.h"
#include "framework/SwitchedGroup.h"
#include "routing/CommandDialog.h"

// Records a deposit taken or returned, or the cancellation of either, in the open receipt.
class CLBDEPdialog final : public CCommandDialog<CLBDEPdialog> {
public:
    static const UINT kTemplateId;
    static constexpr const wchar_t* kNewFailedText = L"new p_CLBDEPdialog failed !";
    static constexpr const wchar_t* kCreateFailedText = L"p_CLBDEPdialog->Create() failed !";
    static const fw::MessageMap<CLBDEPdialog> kMessages;

    explicit CLBDEPdialog(const CDeviceSession& session) noexcept : m_session(session) {}

private:
    bool OnInitDialog() override;
    void DoDataExchange(fw::CDataExchange& dx) override;
    void OnSend();
    void OnDefaults();

    fw::CSwitchedGroup m_optional;   // the deposit's number and quantity
    fw::CControl m_edNumber;
    fw::CControl m_edQuantity;

    int m_bStorno = 0;
    std::wstring m_strAmount;
    int m_nDirection = -1;   // radio group: 0 "Pobrana", 1 "Zwrócona", -1 neither
    const CDeviceSession& m_session;
};
