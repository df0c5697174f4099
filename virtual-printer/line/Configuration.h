#pragma once
#include <cstdint>
#include <string>
#include <vector>

// What the operator sets in BrivantServiceLibrary.ini: where the virtual printer answers,
// which command set it speaks, the faults it shows, its clock and whether its panel is shown.
struct Configuration {
    std::wstring port = L"COM1";
    int baudRate = 9600;
    bool olderCommandSet = false;
    bool faultNoAnswer = false;
    bool faultPaperOut = false;
    bool faultCoverOpen = false;
    bool faultLbserm25 = false;
    int lineDelayMs = 0;                  // a slow printer: this long for every printed line
    std::int64_t clockOffsetSeconds = 0;  // the printer's clock is the computer's moved by this
    bool panel = false;
    // Values of the ini that were not understood, each with the value that stays in force.
    std::vector<std::wstring> refused;
};

// The ini's keys, for the panel that writes them.
namespace ini {
inline constexpr wchar_t kFile[] = L"BrivantServiceLibrary.ini";
inline constexpr wchar_t kPrinter[] = L"VirtualPrinter";
inline constexpr wchar_t kFaults[] = L"Faults";
inline constexpr wchar_t kNoAnswer[] = L"NoAnswer";
inline constexpr wchar_t kPaperOut[] = L"PaperOut";
inline constexpr wchar_t kCoverOpen[] = L"CoverOpen";
inline constexpr wchar_t kLineDelay[] = L"LineDelayMs";
inline constexpr wchar_t kClockOffset[] = L"ClockOffset";
inline constexpr wchar_t kPanel[] = L"Panel";
inline constexpr int kMaxLineDelayMs = 10000;
}  // namespace ini

// The switches in force: the ini's at first, then whatever the control interface, the panel (through
// the ini) or a changed key of the ini set last.
struct Switches {
    bool paperOut = false;
    bool coverOpen = false;
    bool noAnswer = false;
    bool lbsermMinus25 = false;
    int lineDelayMs = 0;
};
Switches SwitchesOf(const Configuration& config);

class CConfiguration {
public:
    // Reads the ini in `folder`; writes every missing key with its default, so that the
    // operator finds the whole file to edit. A value that is not understood keeps the one of
    // `previous` and is named in `refused`.
    static Configuration Load(const std::wstring& folder, const Configuration& previous = {});
    static std::wstring Path(const std::wstring& folder) { return folder + L"\\" + ini::kFile; }
};

// The folder of the ini and the state file: BRIVANT_VP_HOME when set, else the library's own folder.
std::wstring LibraryHomeFolder();
