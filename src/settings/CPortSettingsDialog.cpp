#include "settings/CPortSettingsDialog.h"

#include "device/ScanDecimal.h"
#include "resources/resource.h"

namespace {
constexpr const wchar_t* kPorts[] = {L"COM1", L"COM2", L"COM3", L"COM4"};
constexpr const wchar_t* kBaudRates[] = {L"2400", L"4800", L"9600", L"19200"};
// The baud rate is read from at most this many characters of the box.
constexpr std::size_t kBaudTextLimit = 7;
}  // namespace

const UINT CPortSettingsDialog::kTemplateId = IDD_PORT_SETTINGS;

const fw::MessageMap<CPortSettingsDialog> CPortSettingsDialog::kMessages{};

bool CPortSettingsDialog::OnInitDialog() {
    m_cbPort.Attach(Item(IDC_PORT_SETTINGS_PORT));
    m_cbBaudRate.Attach(Item(IDC_PORT_SETTINGS_BAUD_RATE));
    for (const wchar_t* port : kPorts) m_cbPort.AddString(port);
    for (const wchar_t* rate : kBaudRates) m_cbBaudRate.AddString(rate);
    if (m_connection.baudIndex != -1) m_cbBaudRate.SetCurSel(m_connection.baudIndex);
    if (m_connection.portIndex != -1) m_cbPort.SetCurSel(m_connection.portIndex);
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
        m_connection.baudIndex = baudIndex;
        m_connection.baudRate = rate ? *rate : ScanDecimal(m_cbBaudRate.ItemText(baudIndex)).value_or(-1);
    }
    if (portIndex != -1) {
        m_connection.portIndex = portIndex;
        m_connection.portName = m_cbPort.Text();
    }
    EndDialog(IDOK);
}
