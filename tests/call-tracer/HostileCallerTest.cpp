// Callers that hand over bad memory: the tracer must log what it cannot read, never touch it,
// and still forward the call exactly as it came (the library behind it here reads nothing).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>

#include "TracerFolder.h"
#include "device/DeviceFunctionTable.h"

namespace {

std::string Raw(const void* pointer) {
    char text[32];
    std::snprintf(text, sizeof text, "%p", pointer);
    return text;
}

// A page that was given back to the system, and a readable page followed by one that cannot
// be read.
class BadMemory {
public:
    // Sets up both kinds of bad address once. The first page is written to before it is given
    // back, so its address was a working one. The second block is two pages long and only its
    // latter half is made inaccessible, which puts the border exactly at m_pages + m_pageSize.
    BadMemory() {
        SYSTEM_INFO info{};
        ::GetSystemInfo(&info);
        m_pageSize = info.dwPageSize;
        m_freed = static_cast<char*>(::VirtualAlloc(nullptr, m_pageSize, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
        std::strcpy(m_freed, "was here");
        // Decommitted, the address stays reserved: no later allocation can make it readable again.
        ::VirtualFree(m_freed, m_pageSize, MEM_DECOMMIT);
        m_pages = static_cast<char*>(::VirtualAlloc(nullptr, 2 * m_pageSize, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
        DWORD old = 0;
        ::VirtualProtect(m_pages + m_pageSize, m_pageSize, PAGE_NOACCESS, &old);
    }
    ~BadMemory() {
        ::VirtualFree(m_pages, 0, MEM_RELEASE);
        ::VirtualFree(m_freed, 0, MEM_RELEASE);
    }

    char* Freed() const { return m_freed; }
    // `size` bytes that end where readable memory ends.
    char* AtEndOfReadable(std::size_t size) const { return m_pages + m_pageSize - size; }
    // `text` without its terminator, its last byte the last readable one.
    const char* Unterminated(const char* text) const {
        // For "12345" this is five bytes before the border, so the place where a terminator would
        // be is the first byte that cannot be read.
        char* at = AtEndOfReadable(std::strlen(text));
        // Each call writes to the end of the same page, so a later text overlaps an earlier one;
        // use only one at a time.
        std::memcpy(at, text, std::strlen(text));
        return at;
    }

private:
    std::size_t m_pageSize = 0;
    char* m_freed = nullptr;
    char* m_pages = nullptr;
};

// One bad call and its expected trace. The function name serves twice, as the start of the
// library's record and as the key to the JSON line, so it must be the export that the call really
// uses.
struct HostileCase {
    const char* what;
    const char* function;
    // Makes the call through the tracer; returns the pointer the library must see.
    std::function<const void*(const TracerFolder&, const BadMemory&, int& result)> call;
    const char* logged;   // part of the call's JSON line
};

// A readable record that a case can spoil in a single field, so that the log's complaint can only
// concern that field.
LBTRSLN_PARAMS Line() { return {1, 0, "towar", {0, "1"}, 'A', {0, "1.20"}, {0, "1.20"}, {0, "0"}}; }

const HostileCase kCases[] = {
    {"a null record", "LBTRSLN",
     [](const TracerFolder& f, const BadMemory&, int& result) -> const void* {
         result = f.Export<device::LBTRSLNFn>("LBTRSLN")(nullptr);
         return nullptr;
     },
     "\"arguments\":{\"params\":null}"},
    {"a record in freed memory", "LBTRSLN",
     [](const TracerFolder& f, const BadMemory& m, int& result) -> const void* {
         // The address is only passed on, never dereferenced here; reading it in the test would
         // crash the test itself.
         auto* record = reinterpret_cast<LBTRSLN_PARAMS*>(m.Freed());
         result = f.Export<device::LBTRSLNFn>("LBTRSLN")(record);
         return record;
     },
     "\"params\":{\"note\":\"unreadable\""},
    {"a record that runs into an unreadable page", "LBDEP_P",
     [](const TracerFolder& f, const BadMemory& m, int& result) -> const void* {
         // Starts one byte too late to fit, so just the record's last byte lies in the unreadable
         // page. The record must still be reported as unreadable as a whole.
         auto* record = reinterpret_cast<LBDEP_PARAMS*>(m.AtEndOfReadable(sizeof(LBDEP_PARAMS) - 1));
         result = f.Export<device::LBDEPFn>("LBDEP_P")(record);
         return record;
     },
     "\"params\":{\"note\":\"unreadable\""},
    {"a text in freed memory", "LBTRSLN",
     [](const TracerFolder& f, const BadMemory& m, int& result) -> const void* {
         // Static because its address is returned and compared after the lambda has ended. The
         // fresh assignment below undoes what an earlier run changed.
         static LBTRSLN_PARAMS record;
         record = Line();
         record.name = m.Freed();
         result = f.Export<device::LBTRSLNFn>("LBTRSLN")(&record);
         return &record;
     },
     "\"name\":{\"note\":\"unreadable\""},
    {"a text without a terminator before an unreadable page", "LBTRSLN",
     [](const TracerFolder& f, const BadMemory& m, int& result) -> const void* {
         static LBTRSLN_PARAMS record;
         record = Line();
         // The bytes before the border can be read, so the log must keep them and add the note,
         // instead of dropping the text.
         record.quantity.text = m.Unterminated("12345");
         result = f.Export<device::LBTRSLNFn>("LBTRSLN")(&record);
         return &record;
     },
     "\"quantity\":{\"reserved\":0,\"text\":{\"text\":\"12345\",\"note\":\"no terminator before the end of readable memory\"}}"},
    {"a list in freed memory", "LBTRXEND1",
     [](const TracerFolder& f, const BadMemory& m, int& result) -> const void* {
         static std::uint8_t kinds[2] = {1, 2};
         static LBTRXEND1_PARAMS record{};
         // The count and the kinds are valid, so the tracer has a reason to follow the list of
         // names, whose own address is bad.
         record.paymentCount = 2;
         record.paymentKinds = kinds;
         record.paymentNames = reinterpret_cast<const char* const*>(m.Freed());
         record.registerNo = "Kasa 1";
         result = f.Export<device::LBTRXEND1Fn>("LBTRXEND1")(&record);
         return &record;
     },
     "\"paymentNames\":{\"note\":\"unreadable\""},
    {"null texts", "LBSETHDR",
     [](const TracerFolder& f, const BadMemory&, int& result) -> const void* {
         result = f.Export<device::LBSETHDRFn>("LBSETHDR")(nullptr, nullptr, nullptr);
         // For a call with several arguments the returned pointer stands for the first one, since
         // the test compares only the start of the recorded call.
         return nullptr;
     },
     "\"arguments\":{\"header\":null,\"registerNo\":null,\"cashier\":null}"},
    {"a null record to be filled", "LBSENDCK",
     [](const TracerFolder& f, const BadMemory&, int& result) -> const void* {
         result = f.Export<device::LBSENDCKFn>("LBSENDCK")(nullptr);
         return nullptr;
     },
     "\"arguments\":{\"clock\":null},\"writtenBack\":{\"clock\":null}"},
};

}  // namespace

TEST(TracerWithHostileCallers, LogsWhatItCannotReadAndStillForwardsTheCall) {
    const BadMemory memory;
    for (const HostileCase& hostile : kCases) {
        SCOPED_TRACE(hostile.what);
        // A new folder for each case, so that the recorded calls start with this case's call.
        TracerFolder folder(L"recording");
        int result = 0;
        const void* passed = hostile.call(folder, memory, result);
        // The library answers 100 plus the name's place in the binding order, while the tracer's
        // own failure codes are negative, so this tells a forwarded call from one that failed.
        EXPECT_GT(result, 100);   // the recording library's own answer
        // The prefix ends after the pointer, which leaves out any further arguments.
        EXPECT_EQ(folder.RecordedCalls().rfind(std::string(hostile.function) + "(" + Raw(passed), 0), 0u)
            << folder.RecordedCalls();
        const std::string json = folder.LastJson(hostile.function);
        EXPECT_NE(json.find(hostile.logged), std::string::npos) << json;
    }
}

TEST(TracerWithHostileCallers, ATextLongerThanTheLimitIsCutInTheLog) {
    TracerFolder folder(L"recording");
    const std::string longText(5000, 'x');
    // The cut concerns the log alone: the call must still be forwarded and return the library's
    // 103.
    EXPECT_EQ(folder.Export<device::FileNameFn>("Port_LoggingStart")(longText.c_str()), 103);
    const std::string json = folder.LastJson("Port_LoggingStart");
    EXPECT_NE(json.find("\"note\":\"cut after 4096 bytes\""), std::string::npos) << json.substr(0, 200);
    // The quote right after the x's shows that the logged text ends there, with at least 4096
    // bytes kept.
    EXPECT_NE(json.find(std::string(4096, 'x') + "\","), std::string::npos);
}
