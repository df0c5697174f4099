#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <windows.h>

#include "line/Configuration.h"
#include "values/Refusal.h"
#include "requests/RequestFields.h"
#include "line/TrafficLog.h"

class CMailslotWriter;

// The serial line to the printer: whether the port is open and the printer answers there, and
// each exchange of a request and its answer, logged and copied into the mailslot.
class CPrinterLink {
public:
    // What a command needs before the printer acts on it.
    enum Need : unsigned {
        kAnswer = 0,           // only a printer that answers
        kCurrentSet = 1,       // the current command set
        kPaper = 2,            // it prints
        kNoReceipt = 4,        // no receipt may be open
    };
    using Command = std::function<Refusal(std::vector<std::string>& answerFields)>;

    // Opens any serial port; the printer answers only at the configured port and rate. The ini
    // is read from `home`.
    int Open(const char* portName, int baudRate, const std::wstring& home);
    // Reads the ini in `home` without opening the port.
    void ReadConfig(const std::wstring& home);
    // Reads the ini again when it changed since it was last read, and gives the reading before;
    // the switches in force stay as they are: the printer takes the keys that changed.
    std::optional<Configuration> RefreshConfig();
    void Close();
    int LoggingStart(const char* fileName);

    // Sends the request, runs `command` when the printer can, and sends its answer.
    int Exchange(std::string_view name, const CRequestFields& fields, unsigned needs, bool receiptOpen, const Command& command);

    // The writer that copies each sequence into the mailslot, shared by every printer object.
    static CMailslotWriter& SequenceWriter();

    // The ini as last read, and the switches in force.
    const Configuration& Config() const { return m_config; }
    const Switches& Faults() const { return m_switches; }
    void SetFaults(const Switches& switches) { m_switches = switches; }
    // What keeps the printer from printing now: paper out, the cover open, or nothing.
    Refusal PrintingFault() const;
    bool LastFailed() const { return m_lastFailed; }
    // The last refusal, with its detail; ErrorMessage shows it for the same code.
    const Refusal& LastRefusal() const { return m_lastRefusal; }

private:
    bool IniChanged();   // notes the ini's time and size when they changed
    void Sequence(bool toPrinter, const std::string& bytes);

    bool m_open = false;
    bool m_portMatches = false;   // the port and rate are the configured ones
    std::wstring m_iniPath;
    FILETIME m_iniWritten{};
    DWORD m_iniSize = 0;
    bool m_lastFailed = false;
    Refusal m_lastRefusal;
    Configuration m_config;
    Switches m_switches;
    CTrafficLog m_log;
};
