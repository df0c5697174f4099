#include "settings/CPortSettingsDialog.h"

#include "app/DemoApp.h"
#include "device/ScanDecimal.h"
#include "resources/resource.h"

namespace {
constexpr const wchar_t* kPorts[] = {L"COM1", L"COM2", L"COM3", L"COM4"};
constexpr const wchar_t* kBaudRates[] = {L"2400", L"4800", L"9600", L"19200"};
// The baud rate is read from at most this many characters of the box.
constexpr std::size_t kBaudTextLimit = 7;
}  // namespace

const fw::MessageMap<CPortSettingsDialog> CPortSettingsDialog::kMessages{};

bool CPortSettingsDialog::OnInitDialog() {
    m_cbPort.Attach(Item(IDC_PORT_SETTINGS_PORT));
    m_cbBaudRate.Attach(Item(IDC_PORT_SETTINGS_BAUD_RATE));
    for (const wchar_t* port : kPorts) m_cbPort.AddString(port);
    for (const wchar_t* rate : kBaudRates) m_cbBaudRate.AddString(rate);
    if (m_app.m_nBaudIndex != -1) m_cbBaudRate.SetCurSel(m_app.m_nBaudIndex);
    if (m_app.m_nPortIndex != -1) m_cbPort.SetCurSel(m_app.m_nPortIndex);
    return true;
}

void CPortSettingsDialog::OnOK() {
    const int baudIndex = m_cbBaudRate.CurSel();
    const int portIndex = m_cbPort.CurSel();
    if (baudIndex != -1) {
        // A typed text that holds no number takes the rate of the selected entry, so that the
        // rate is never left undefined.
        const std::wstring typed = m_cbBaudRate.Text().substr(0, kBaudTextLimit);
        const auto rate = ScanDecimal(typed);
        m_app.m_nBaudIndex = baudIndex;
        m_app.m_nBaudRate = rate ? *rate : ScanDecimal(m_cbBaudRate.ItemText(baudIndex)).value_or(-1);
    }
    if (portIndex != -1) {
        m_app.m_nPortIndex = portIndex;
        m_app.m_strPortName = m_cbPort.Text();
    }
    EndDialog(IDOK);
}
