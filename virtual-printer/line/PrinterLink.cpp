/*
 * Simulates the serial line: Open checks the port and rate, reads the ini and decides whether the
 * printer answers there. Exchange then logs the request, tests what the command needs, runs it and
 * logs the answer. Configuration and switches are held apart: reading the ini replaces m_config,
 * while m_switches changes only through SetFaults, so the caller has to apply what it read.
 */
#include "line/PrinterLink.h"

#include <cwchar>
#include <utility>

#include "line/Frame.h"
#include "device/Cp1250.h"
#include "library-toolkit/MailslotWriter.h"

int CPrinterLink::Open(const char* portName, int baudRate, const std::wstring& home) {
    static constexpr int kBaudRates[] = {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};
    const std::wstring port = FromCp1250Pointer(portName);
    // Any serial port of the computer opens; the printer answers only on its own.
    unsigned number = 0;
    wchar_t tail = 0;
    // With %lc after the number, a count of exactly 1 means that nothing follows it: "COM7" gives
    // 1, "COM7x" gives 2 and is refused.
    if (port.size() < 4 || _wcsnicmp(port.c_str(), L"COM", 3) != 0 ||
        std::swscanf(port.c_str() + 3, L"%u%lc", &number, &tail) != 1 || number < 1 || number > 256) {
        return vp::kPortOpenFailed;
    }
    bool knownRate = false;
    for (const int rate : kBaudRates) knownRate = knownRate || rate == baudRate;
    if (!knownRate) return vp::kPortOpenFailed;

    ReadConfig(home);
    m_open = true;
    m_portMatches = _wcsicmp(port.c_str(), m_config.port.c_str()) == 0 && baudRate == m_config.baudRate;
    return vp::kOk;
}

void CPrinterLink::ReadConfig(const std::wstring& home) {
    m_iniPath = CConfiguration::Path(home);
    // The current configuration goes in as `previous`, so a refused value falls back to the last
    // one in force.
    m_config = CConfiguration::Load(home, m_config);
    IniChanged();   // the file as it is now, with the keys that were missing written
}

bool CPrinterLink::IniChanged() {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (m_iniPath.empty() || !::GetFileAttributesExW(m_iniPath.c_str(), GetFileExInfoStandard, &data)) return false;
    // Either difference counts as a change; the size also catches an edit that leaves the write
    // time equal.
    if (::CompareFileTime(&data.ftLastWriteTime, &m_iniWritten) == 0 && data.nFileSizeLow == m_iniSize) return false;
    m_iniWritten = data.ftLastWriteTime;
    m_iniSize = data.nFileSizeLow;
    return true;
}

std::optional<Configuration> CPrinterLink::RefreshConfig() {
    // IniChanged notes the time and size before Load reads, so an edit made during the read is
    // still seen at the next call.
    if (m_iniPath.empty() || !IniChanged()) return std::nullopt;
    const std::wstring home = m_iniPath.substr(0, m_iniPath.find_last_of(L'\\'));
    Configuration next = CConfiguration::Load(home, m_config);
    // The port, its rate and the command set are those the printer was connected with.
    next.port = m_config.port;
    next.baudRate = m_config.baudRate;
    next.olderCommandSet = m_config.olderCommandSet;
    // The old reading goes back to the caller, who can compare it with Config() to find the
    // changed keys.
    return std::exchange(m_config, std::move(next));
}

void CPrinterLink::Close() {
    m_open = false;
}

int CPrinterLink::LoggingStart(const char* fileName) { return m_log.Start(fileName) ? vp::kOk : vp::kBadArgument; }

int CPrinterLink::Exchange(std::string_view name, const CRequestFields& fields, unsigned needs, bool receiptOpen,
                           const Command& command) {
    // A closed port returns before anything is logged and leaves the last result untouched.
    if (!m_open) return vp::kPortNotOpen;
    Sequence(true, CFrame::Request(name).Fields(fields).Bytes());
    if (!m_portMatches || m_switches.noAnswer) {
        // No answer counts as a failure, but m_lastRefusal keeps the last refusal the printer
        // actually sent.
        m_lastFailed = true;
        return vp::kNoAnswer;
    }
    std::vector<std::string> answerFields;
    Refusal result;
    // The first unmet need decides the code, and the command does not run. With a receipt open and
    // the paper out, a command needing kNoReceipt and kPaper gets kNotDuringTransaction.
    if ((needs & kCurrentSet) && m_config.olderCommandSet) result = vp::kNotSupported;
    else if ((needs & kNoReceipt) && receiptOpen) result = vp::kNotDuringTransaction;
    else if ((needs & kPaper) && PrintingFault()) result = PrintingFault();
    else result = command(answerFields);
    CFrame answer = CFrame::Answer(name, result.code);
    for (const std::string& field : answerFields) answer.Text(field.c_str());
    Sequence(false, answer.Bytes());
    m_lastFailed = static_cast<bool>(result);
    if (result) m_lastRefusal = result;
    return result.code;
}

Refusal CPrinterLink::PrintingFault() const {
    // Paper out is reported first when both faults are set.
    if (m_switches.paperOut) return vp::kPaperOut;
    if (m_switches.coverOpen) return vp::kCoverOpen;
    return {};
}

void CPrinterLink::Sequence(bool toPrinter, const std::string& bytes) {
    m_log.Write(toPrinter, bytes);
    SequenceWriter().Post(bytes);
}

// Never destroyed: it outlives every printer object, and at process exit the system has ended
// its thread already. An unload by FreeLibrary stops it (DllMain).
CMailslotWriter& CPrinterLink::SequenceWriter() {
    static CMailslotWriter* const writer = new CMailslotWriter();
    return *writer;
}
