/*
 * Stands between the library's calls and the simulated printer: a port is opened against the
 * configuration, then each request passes through one gate that records it, decides on an answer
 * and records that too. Opening succeeds even where no printer listens; the silence shows only at
 * the first exchange. The failure flag and last refusal are kept between exchanges.
 */
#include "PrinterLink.h"

#include <cwchar>

#include "Frame.h"
#include "PaperRoll.h"
#include "device/Cp1250.h"
#include "device/MailslotWriter.h"

int CPrinterLink::Open(const char* portName, int baudRate) {
    static constexpr int kBaudRates[] = {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};
    const std::wstring port = FromCp1250Pointer(portName);
    // Any serial port of the computer opens; the printer answers only on its own.
    unsigned number = 0;
    wchar_t tail = 0;
    // The trailing %lc must find nothing, so the count has to be exactly 1: "COM3" gives 1,
    // "COM3x" gives 2 and is refused.
    if (port.size() < 4 || _wcsnicmp(port.c_str(), L"COM", 3) != 0 ||
        std::swscanf(port.c_str() + 3, L"%u%lc", &number, &tail) != 1 || number < 1 || number > 256) {
        return vp::kPortOpenFailed;
    }
    bool knownRate = false;
    for (const int rate : kBaudRates) knownRate = knownRate || rate == baudRate;
    if (!knownRate) return vp::kPortOpenFailed;

    m_config = CConfiguration::Load(LibraryHomeFolder());
    m_open = true;
    m_answering = !m_config.faultNoAnswer && _wcsicmp(port.c_str(), m_config.port.c_str()) == 0 &&
                  baudRate == m_config.baudRate;
    return vp::kOk;
}

void CPrinterLink::Close() {
    m_open = false;
    m_answering = false;
}

int CPrinterLink::LoggingStart(const char* fileName) { return m_log.Start(fileName) ? vp::kOk : vp::kBadArgument; }

// The request is recorded before anything can refuse it, and the first matching refusal wins, so
// `command` runs only when the checks chosen by `needs` have passed.
int CPrinterLink::Exchange(std::string_view name, const CRequestFields& fields, unsigned needs, bool receiptOpen,
                           const Command& command) {
    if (!m_open) return vp::kPortNotOpen;
    Sequence(true, CFrame::Request(name).Fields(fields).Bytes());
    if (!m_answering) {
        // Silence sets the failure flag but leaves m_lastRefusal alone, since no refusal code came
        // from the printer.
        m_lastFailed = true;
        return vp::kNoAnswer;
    }
    std::vector<std::string> answerFields;
    Refusal result;
    if ((needs & kCurrentSet) && m_config.olderCommandSet) result = vp::kNotSupported;
    else if ((needs & kNoReceipt) && receiptOpen) result = vp::kNotDuringTransaction;
    else if ((needs & kPaper) && m_config.faultPaperOut) result = vp::kPaperOut;
    else result = command(answerFields);
    CFrame answer = CFrame::Answer(name, result.code);
    for (const std::string& field : answerFields) answer.Text(field.c_str());
    Sequence(false, answer.Bytes());
    m_lastFailed = static_cast<bool>(result);
    // A success keeps the earlier refusal; m_lastFailed tells whether the latest exchange failed.
    if (result) m_lastRefusal = result;
    return result.code;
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
