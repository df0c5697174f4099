/*
 * Tests how sales, daily reports and fiscal records are tied to the printer's day, and how ini
 * settings are taken or refused. SetClock turns a wanted local time into an offset from the real
 * clock and passes it on through Configure; a device call then shows the effect as a result code,
 * a printed line or a stored record. Reload comes between steps where state has to outlast it. The
 * configuration test uses a folder of its own and no device.
 */
#include <vector>

#include "line/Configuration.h"
#include "PrinterFixture.h"

namespace {

// Counts in the FILETIME unit of 100 nanoseconds, so 10'000'000 make one second. The high half is
// widened before it is shifted by 32 bits.
long long Ticks(const SYSTEMTIME& time) {
    FILETIME file{};
    ::SystemTimeToFileTime(&time, &file);
    return (static_cast<long long>(file.dwHighDateTime) << 32) | file.dwLowDateTime;
}

struct Record {
    int kind;
    int year, month, day, hour, minute, second;
};

}  // namespace

// The printer's clock and day, moved through the ini as the panel moves them.
class DayTest : public PrinterFixture {
protected:
    void SetUp() override {
        PrinterFixture::SetUp();
        ASSERT_TRUE(Connect());
    }
    void SetClock(WORD year, WORD month, WORD day, WORD hour, WORD minute, WORD second) {
        SYSTEMTIME now{};
        ::GetLocalTime(&now);
        // Both times must be whole seconds: with 400 ms left in, a clock wanted 600 s ahead would
        // give 599.6 s, which the division cuts to 599.
        now.wMilliseconds = 0;
        const SYSTEMTIME wanted{year, month, 0, day, hour, minute, second, 0};
        // The printer gets a distance from the real clock, not a fixed time, so the seconds a test
        // takes are added to the time set.
        Configure(L"VirtualPrinter", L"ClockOffset", std::to_wstring((Ticks(wanted) - Ticks(now)) / 10'000'000).c_str());
    }
    LBSENDCK_PARAMS Clock() {
        LBSENDCK_PARAMS clock{};
        EXPECT_EQ(device.LBSENDCK(&clock), 0);
        return clock;
    }
    // Goes back to the first record, then reads until kind 25, a failing read or 100 records. A
    // failing read just ends the list, so check its size before indexing it.
    std::vector<Record> FiscalMemory() {
        std::vector<Record> records;
        EXPECT_EQ(device.LBFSTRQ26(0), 0);
        for (int i = 0; i < 100; ++i) {
            std::array<std::uint8_t, kLBFSTRQ27_ReservedSize> buffer{};
            auto* record = reinterpret_cast<LBFSTRQ27_PARAMS*>(buffer.data());
            std::uint8_t kind = 0;
            if (device.LBFSTRQ27(record, &kind) != 0 || kind == 25) break;
            records.push_back({kind, record->year, record->month, record->day, record->hour, record->minute, record->second});
        }
        return records;
    }
};

TEST_F(DayTest, ADayWithSalesLeftOpenPastMidnightMustBeClosedUnderItsOwnDate) {
    SetClock(2030, 6, 14, 23, 58, 0);
    ASSERT_EQ(Sale(), 0);
    SetClock(2030, 6, 15, 0, 0, 30);
    EXPECT_EQ(device.LBTRSHDR(0), -24);
    EXPECT_EQ(ShowErrorMessage("!", -24).text,
              L"Wymagany raport dobowy: sprzedaż z dnia 2030-06-14 czeka na raport dobowy (kod -24)");

    LBDAYREP_PARAMS report{0, 0, 0, 0, "Nr1", "Kasjer1"};
    ASSERT_EQ(device.LBDAYREP(&report), 0);
    // The clock already shows the 15th, yet the report has to carry the last minute of the day
    // whose sales it closes.
    EXPECT_NE(Roll().find("2030-06-14 23:59"), std::string::npos);
    std::array<std::uint8_t, kLBFSTRQ_ReservedSize> buffer{};
    auto* status = reinterpret_cast<LBFSTRQ_PARAMS*>(buffer.data());
    ASSERT_EQ(device.LBFSTRQ(status), 0);
    EXPECT_EQ(std::vector<int>({status->lastRecordYear, status->lastRecordMonth, status->lastRecordDay}),
              std::vector<int>({30, 6, 14}));

    ASSERT_EQ(Sale(), 0);   // the new day
    ASSERT_EQ(device.LBDAYREP(&report), 0);
    const std::vector<Record> records = FiscalMemory();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(std::vector<int>({records[0].kind, records[0].year, records[0].month, records[0].day, records[0].hour,
                                records[0].minute, records[0].second}),
              std::vector<int>({10, 2030, 6, 14, 23, 59, 59}));
    // The second report is stamped with the running clock, so just its date can be compared.
    EXPECT_EQ(std::vector<int>({records[1].kind, records[1].year, records[1].month, records[1].day}),
              std::vector<int>({10, 2030, 6, 15}));

    // Fiscal records never go back in time: a clock set before the last one is refused and stays.
    SetClock(2030, 6, 14, 12, 0, 0);
    const LBSENDCK_PARAMS clock = Clock();
    EXPECT_EQ(std::vector<int>({clock.year, clock.month, clock.day}), std::vector<int>({30, 6, 15}));
    Reload();
    EXPECT_EQ(Clock().day, 15);
}

TEST_F(DayTest, TheDayIsKeptAcrossAReloadAndADayWithoutSalesNeedsNoReport) {
    SetClock(2030, 6, 14, 23, 58, 0);
    SetClock(2030, 6, 16, 9, 0, 0);   // a day with no sales passed: nothing to close
    ASSERT_EQ(Sale(), 0);
    // With the reload between the sale and the change of day, the -24 has to come from a day that
    // was saved.
    Reload();
    SetClock(2030, 6, 17, 9, 0, 0);
    EXPECT_EQ(device.LBTRSHDR(0), -24);
}

TEST_F(DayTest, FaultsSwitchedInTheIniTakeEffectAtTheNextCall) {
    const struct {
        const wchar_t* key;
        int code;
    } faults[] = {{L"PaperOut", -8}, {L"CoverOpen", -35}, {L"NoAnswer", -3}};
    for (const auto& fault : faults) {
        Configure(L"Faults", fault.key, L"1");
        EXPECT_EQ(device.LBTRSHDR(0), fault.code);
        Configure(L"Faults", fault.key, L"0");
        EXPECT_EQ(device.LBTRSHDR(0), 0);
        // The header accepted above opened a receipt; it is cancelled so that the next fault
        // starts with none open.
        EXPECT_EQ(device.LBTREXITCAN("", ""), 0);
    }
}

TEST(ConfigurationTest, AValueNotUnderstoodIsRefusedByNameAndTheOldOneStays) {
    const std::wstring folder = PrinterFixture::NewFolder();
    const std::wstring ini = CConfiguration::Path(folder);
    Configuration previous;
    previous.lineDelayMs = 20;
    previous.clockOffsetSeconds = 600;
    // 3000000000 seconds are about 95 years, and the last value does not fit into 64 bits.
    const struct {
        const wchar_t* key;
        const wchar_t* value;
    } refused[] = {
        {L"LineDelayMs", L"abc"}, {L"LineDelayMs", L"-5"}, {L"LineDelayMs", L"10001"}, {L"LineDelayMs", L""},
        {L"ClockOffset", L"abc"}, {L"ClockOffset", L"1e3"}, {L"ClockOffset", L"3000000000"},   // beyond 2049
        {L"ClockOffset", L"-3000000000"}, {L"ClockOffset", L"99999999999999999999"},
    };
    for (const auto& bad : refused) {
        SCOPED_TRACE(std::wstring(bad.key) + L"=" + bad.value);
        ::DeleteFileW(ini.c_str());
        ::WritePrivateProfileStringW(L"Faults", L"LineDelayMs", L"20", ini.c_str());
        ::WritePrivateProfileStringW(L"VirtualPrinter", L"ClockOffset", L"600", ini.c_str());
        ::WritePrivateProfileStringW(bad.key == std::wstring(L"LineDelayMs") ? L"Faults" : L"VirtualPrinter", bad.key, bad.value, ini.c_str());
        // The bad value has replaced the good one in the ini, so its 20 or 600 can come from
        // previous alone; the other key is read from the file.
        const Configuration read = CConfiguration::Load(folder, previous);
        EXPECT_EQ(read.lineDelayMs, 20);
        EXPECT_EQ(read.clockOffsetSeconds, 600);
        ASSERT_EQ(read.refused.size(), 1u);
        // Searching backwards from position 0 tests for a prefix, such as "LineDelayMs=abc: ", and
        // leaves the reason after it open.
        EXPECT_EQ(read.refused[0].rfind(std::wstring(bad.key) + L"=" + bad.value + L": ", 0), 0u);
    }
    ::DeleteFileW(ini.c_str());
    ::WritePrivateProfileStringW(L"Faults", L"LineDelayMs", L"250", ini.c_str());
    ::WritePrivateProfileStringW(L"VirtualPrinter", L"ClockOffset", L"-300", ini.c_str());
    const Configuration read = CConfiguration::Load(folder, previous);
    EXPECT_EQ(read.lineDelayMs, 250);
    EXPECT_EQ(read.clockOffsetSeconds, -300);
    EXPECT_TRUE(read.refused.empty());
    PrinterFixture::RemoveFolder(folder);
}
