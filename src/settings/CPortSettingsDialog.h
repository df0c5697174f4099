#pragma once
#include "framework/ComboBox.h"
#include "framework/DialogBase.h"
#include "settings/ConnectionValues.h"

// The port and the baud rate, chosen into the values it is given; shown modally.
class CPortSettingsDialog final : public fw::CDialogBase<CPortSettingsDialog> {
public:
    static const UINT kTemplateId;
    static const fw::MessageMap<CPortSettingsDialog> kMessages;

    explicit CPortSettingsDialog(ConnectionValues connection) noexcept
        : fw::CDialogBase<CPortSettingsDialog>(kTemplateId), m_connection(connection) {}

private:
    bool OnInitDialog() override;
    void OnOK() override;

    ConnectionValues m_connection;
    fw::CComboBox m_cbPort;
    fw::CComboBox m_cbBaudRate;
};
