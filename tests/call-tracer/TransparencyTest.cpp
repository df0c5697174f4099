// The same calls once straight into the virtual printer and once through the tracer in front
// of another copy of it: results, records written back, the printout, the traffic log and the
// printer's state must come out the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <regex>

#include "TracerFolder.h"
#include "device/DeviceFunctionTable.h"
#include "support/SampleRecords.h"

namespace {

// One copy of the library, with a folder of its own for its state and printouts.
class Side {
public:
    explicit Side(const std::wstring& libraryFolder) {
        wchar_t temp[MAX_PATH] = L"";
        ::GetTempPathW(MAX_PATH, temp);
        static int counter = 0;
        m_run = std::wstring(temp) + L"tracer-run-" + std::to_wstring(::GetCurrentProcessId()) + L"-" +
                std::to_wstring(++counter);
        ::CreateDirectoryW(m_run.c_str(), nullptr);
        m_module = ::LoadLibraryW((TracerFolder::BinaryFolder() + L"\\" + libraryFolder + L"\\BrivantServiceLibrary.dll").c_str());
        if (m_module) m_missing = BindDeviceExports(m_module, table);
    }
    ~Side() {
        if (m_module) ::FreeLibrary(m_module);
    }
    bool Bound() const { return m_module && !m_missing; }
    // The printer reads its home at the port's opening and prints into the working folder.
    void Enter() const {
        ::SetEnvironmentVariableW(L"BRIVANT_VP_HOME", m_run.c_str());
        ::SetCurrentDirectoryW(m_run.c_str());
    }
    std::string File(const wchar_t* name) const { return ReadWholeFile(m_run + L"\\" + name); }

    DeviceFunctionTable table;

private:
    std::wstring m_run;
    HMODULE m_module = nullptr;
    std::optional<std::string_view> m_missing;
};

std::string Text(const char* text) { return text ? text : "(null)"; }

// Clock readings and the printer's unique number (made from the tick count) differ between
// two runs; everything else must not.
std::string Normalized(std::string text) {
    text = std::regex_replace(text, std::regex(R"(\d{2}:\d{2}(:\d{2}(\.\d{3})?)?)"), "<time>");
    text = std::regex_replace(text, std::regex(R"(\b\d{4} \d{1,2} \d{1,2} \d{1,2} \d{1,2} \d{1,2}\b)"), "<when>");
    text = std::regex_replace(text, std::regex(R"(BVP\d{8})"), "BVP<n>");
    // The printer's files carry checksums over what was just normalized.
    text = std::regex_replace(text, std::regex(R"( \*[0-9A-F]{8}\n)"), " *<sum>\n");
    return std::regex_replace(text, std::regex(R"(end=[0-9A-F]{8})"), "end=<sum>");
}

using Step = std::function<std::string(const DeviceFunctionTable&)>;

std::string Status(const DeviceFunctionTable& d) {
    unsigned char buffer[kLBFSTRQ_ReservedSize] = {};
    auto* s = reinterpret_cast<LBFSTRQ_PARAMS*>(buffer);
    std::string out = std::to_string(d.LBFSTRQ(s));
    out.append(" mode ").append(std::to_string(s->mode)).append(" receipts ").append(std::to_string(s->receipts));
    out.append(" cash ").append(Text(s->cash)).append(" ").append(Text(s->uniqueNumber));
    for (const char* text : s->rateText) out.append(" ").append(Text(text));
    for (const char* text : s->totalizerText) out.append(" ").append(Text(text));
    return out;
}

std::string FiscalMemory(const DeviceFunctionTable& d) {
    std::string out = std::to_string(d.LBFSTRQ26(0));
    for (int i = 0; i < 50; ++i) {
        unsigned char buffer[kLBFSTRQ27_ReservedSize] = {};
        auto* r = reinterpret_cast<LBFSTRQ27_PARAMS*>(buffer);
        std::uint8_t kind = 0;
        const int result = d.LBFSTRQ27(r, &kind);
        out += " | " + std::to_string(result) + " kind " + std::to_string(kind) + " " + std::to_string(r->year) + "-" +
               std::to_string(r->month) + "-" + std::to_string(r->day);
        if (result != 0 || kind == 25) break;
    }
    return out;
}

const std::vector<Step>& Script() {
    static const std::vector<Step> steps = {
        [](const DeviceFunctionTable& d) { return std::to_string(d.Port_LoggingStart("TxRx.log")); },
        [](const DeviceFunctionTable& d) { return std::to_string(d.Port_Open("COM1", 9600)); },
        [](const DeviceFunctionTable& d) {
            GetStatus_CashRegister_PARAMS s{};
            return std::to_string(d.GetStatus_CashRegister(&s)) + " " + std::to_string(s.statusWord);
        },
        [](const DeviceFunctionTable& d) { return std::to_string(d.LBSERM(3)); },
        Status,
        [](const DeviceFunctionTable& d) { return std::to_string(d.LBSETHDR("Sklep \xA3\xF3\x64\x9F", "Kasa 1", "Kasjer 1")); },
        [](const DeviceFunctionTable& d) { return std::to_string(d.LBTRSHDR(0)); },
        [](const DeviceFunctionTable& d) {
            DefaultLine line;
            return std::to_string(d.LBTRSLN(&line.record));
        },
        [](const DeviceFunctionTable& d) {
            DefaultEnd end;
            return std::to_string(d.LBTRXEND1(&end.record));
        },
        [](const DeviceFunctionTable& d) {
            LBDEP_PARAMS deposit{{0, "0.50"}, "1", {0, "1"}};
            return std::to_string(d.LBDEP_P(&deposit));
        },
        [](const DeviceFunctionTable& d) { return std::to_string(d.LBTREXITCAN("Kasa 1", "Kasjer 1")); },
        [](const DeviceFunctionTable& d) {
            LBSENDCK_PARAMS clock{};
            return std::to_string(d.LBSENDCK(&clock)) + " " + std::to_string(clock.year) + "-" +
                   std::to_string(clock.month) + "-" + std::to_string(clock.day);
        },
        [](const DeviceFunctionTable& d) {
            LBCSHREP_PARAMS report{0, "Zmiana 1", "Kasjer 1", "Kasa 1"};
            return std::to_string(d.LBCSHREP(&report));
        },
        [](const DeviceFunctionTable& d) {
            LBDAYREP_PARAMS report{0, 0, 0, 0, "Kasa 1", "Kasjer 1"};
            return std::to_string(d.LBDAYREP(&report));
        },
        [](const DeviceFunctionTable& d) {
            LBFSKREP_R_PARAMS report{0, 1, 1, "Kasa 1", "Kasjer 1"};
            return std::to_string(d.LBFSKREP_R(&report));
        },
        [](const DeviceFunctionTable& d) {
            unsigned char buffer[kLBFSTRQ24_ReservedSize] = {};
            auto* s = reinterpret_cast<LBFSTRQ24_PARAMS*>(buffer);
            std::string out = std::to_string(d.LBFSTRQ24(s)) + " " + std::to_string(s->dailyRecords) + " " +
                              std::to_string(s->freeRecords);
            for (const char* text : s->receiptText) out.append(" ").append(Text(text));
            return out;
        },
        FiscalMemory,
        Status,
        [](const DeviceFunctionTable& d) {
            std::uint8_t byte = 0;
            unsigned char buffer[sizeof(O_LBFSTRQ_PARAMS)] = {};
            return std::to_string(d.O_LBFSTRQ(&byte, reinterpret_cast<O_LBFSTRQ_PARAMS*>(buffer))) + " " +
                   std::to_string(byte);
        },
        [](const DeviceFunctionTable& d) { return std::to_string(d.Port_Close()); },
    };
    return steps;
}

// Each call that the script made through the tracer, in order.
std::vector<std::string> LoggedFunctions(const TracerFolder& log) {
    std::vector<std::string> functions;
    for (const std::string& line : log.NewJsonLines()) {
        const auto at = line.find("\"function\":\"");
        if (at == std::string::npos) continue;
        EXPECT_NE(line.find("\"forwarded\":true"), std::string::npos) << line;
        functions.push_back(line.substr(at + 12, line.find('"', at + 12) - at - 12));
    }
    return functions;
}

}  // namespace

TEST(TracerTransparency, TheVirtualPrinterAnswersAndWritesTheSameWithAndWithoutTheTracer) {
    const TracerFolder log(L"traced", false);
    const std::wstring tracerPath = log.Path() + L"\\BrivantServiceLibrary.dll";
    std::vector<std::string> answers;
    {
        Side direct(L"direct");
        Side traced(L"traced");
        ASSERT_TRUE(direct.Bound());
        ASSERT_TRUE(traced.Bound());
        // Step by step, one side right after the other, so that both see the same clock.
        for (std::size_t i = 0; i < Script().size(); ++i) {
            direct.Enter();
            answers.push_back(Script()[i](direct.table));
            traced.Enter();
            EXPECT_EQ(Normalized(Script()[i](traced.table)), Normalized(answers.back())) << "step " << i;
        }
        for (const wchar_t* file : {L"Wydruk.txt", L"TxRx.log", L"BrivantServiceLibrary.state", L"BrivantServiceLibrary.fiscal",
                                    L"BrivantServiceLibrary.ini"}) {
            EXPECT_FALSE(direct.File(file).empty()) << file;
            EXPECT_EQ(Normalized(traced.File(file)), Normalized(direct.File(file))) << file;
        }
    }
    ::SetEnvironmentVariableW(L"BRIVANT_VP_HOME", nullptr);
    // The sale, the daily report and the periodic report went through on both sides.
    EXPECT_EQ(answers.at(1), "0");
    EXPECT_EQ(answers.at(8), "0");
    EXPECT_EQ(answers.at(13), "0");
    EXPECT_EQ(answers.at(14), "0");

    // The log is written by a thread of the tracer that keeps it loaded until the queue is
    // written; once the tracer is gone, every call must be in the log.
    for (int i = 0; i < 250 && ::GetModuleHandleW(tracerPath.c_str()); ++i) ::Sleep(20);
    ASSERT_EQ(::GetModuleHandleW(tracerPath.c_str()), nullptr);
    const std::size_t fiscalReads = static_cast<std::size_t>(std::count(answers[16].begin(), answers[16].end(), '|'));
    std::vector<std::string> expected = {"Port_LoggingStart", "Port_Open", "GetStatus_CashRegister", "LBSERM", "LBFSTRQ",
                                         "LBSETHDR", "LBTRSHDR", "LBTRSLN", "LBTRXEND1", "LBDEP_P", "LBTREXITCAN",
                                         "LBSENDCK", "LBCSHREP", "LBDAYREP", "LBFSKREP_R", "LBFSTRQ24", "LBFSTRQ26"};
    expected.insert(expected.end(), fiscalReads, "LBFSTRQ27");
    expected.insert(expected.end(), {"LBFSTRQ", "O_LBFSTRQ", "Port_Close"});
    EXPECT_EQ(LoggedFunctions(log), expected);
}
