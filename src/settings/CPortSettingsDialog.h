#pragma once
#include "framework/ComboBox.h"
#include "framework/DialogBase.h"

class CDemoApp;

// The port and the baud rate, chosen into CDemoApp; shown modally.
class CPortSettingsDialog final : public fw::CDialogBase<CPortSettingsDialog> {
public:
    static constexpr UINT kTemplateId = 135;
    static const fw::MessageMap<CPortSettingsDialog> kMessages;

    explicit CPortSettingsDialog(CDemoApp& app) noexcept : fw::CDialogBase<CPortSettingsDialog>(kTemplateId), m_app(app) {}

private:
    bool OnInitDialog() override;
    void OnOK() override;

    CDemoApp& m_app;
    fw::CComboBox m_cbPort;
    fw::CComboBox m_cbBaudRate;
};
