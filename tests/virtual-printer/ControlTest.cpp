/*
 * Tests the control interface through which a test steers the virtual printer: fault switches,
 * clock, snapshots, restoring from another printer's status, and reading the paper roll. SetUp
 * binds the VP_ functions by name, then connects. The tests change the printer through the control
 * functions and check the effect through the ordinary device functions, so both sides must agree.
 * For refused calls, Print gathers the files, switches and clock into a Fingerprint before and
 * after, and LastError must give the code just returned together with a text.
 */
#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "PrinterFixture.h"
#include "include/BrivantPrinterControl.h"

namespace {

// The control interface, bound by name as a program's test would bind it.
struct Control {
    // GetProcAddress yields an untyped address, so nothing checks these signatures against the
    // exports: types, order and calling convention must match the library's.
    int32_t(__cdecl* SetFault)(int32_t, int32_t) = nullptr;
    int32_t(__cdecl* GetFault)(int32_t, int32_t*) = nullptr;
    int32_t(__cdecl* SetClockOffset)(int64_t) = nullptr;
    int32_t(__cdecl* SetClock)(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) = nullptr;
    int32_t(__cdecl* GetClockOffset)(int64_t*) = nullptr;
    int32_t(__cdecl* SaveSnapshot)(const wchar_t*) = nullptr;
    int32_t(__cdecl* RestoreSnapshot)(const wchar_t*) = nullptr;
    int32_t(__cdecl* RestoreStatus)(const VpLongStatus*, const VpFiscalSummary*, const char*) = nullptr;
    int32_t(__cdecl* RestoreFiscalRecords)(const VpFiscalRecord*, const uint8_t*, int32_t) = nullptr;
    int32_t(__cdecl* RollMark)(uint64_t*) = nullptr;
    int32_t(__cdecl* ReadRoll)(uint64_t, wchar_t*, int32_t, int32_t*) = nullptr;
    int32_t(__cdecl* GetLastError)(wchar_t*, int32_t) = nullptr;
};

template <typename Function>
bool Bind(HMODULE module, const char* name, Function& function) {
    // The field passed in decides the type of the cast. The step through void (*)() is a common
    // way to convert between unrelated function types without a compiler warning. A missing export
    // leaves null and returns false.
    function = reinterpret_cast<Function>(reinterpret_cast<void (*)()>(::GetProcAddress(module, name)));
    return function != nullptr;
}

// A status as a program read it at a site: texts kept alive beside the record.
struct SiteStatus {
    // "--" marks a letter not in use, and the ones in use must come first: with "--" in place of
    // the fourth rate the status contradicts itself, because "ZW" follows.
    std::array<std::string, 7> rates{"23.00", "8.00", "5.00", "0.00", "ZW", "--", "--"};
    std::array<std::string, 7> totals{"0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00"};
    std::string cash = "100.00";
    std::string unique = "SITE0000042";
    int receipts = 7;
    int ramClears = 0;
    std::array<std::uint8_t, 3> lastRecord{30, 6, 10};   // 2030-06-10
    VpFiscalSummary summary{2030, 1, 2, 2, 1996, 0, {}};  // 2 daily reports, 4 records used

    // The texts of a status the library filled: they live only until its next status read.
    static SiteStatus Copy(const LBFSTRQ_PARAMS& status) {
        // `summary` keeps the sample's values here: the status record has none, so the caller
        // fills it from a separate read.
        SiteStatus site;
        for (std::size_t i = 0; i < 7; ++i) {
            site.rates[i] = status.rateText[i];
            site.totals[i] = status.totalizerText[i];
        }
        site.cash = status.cash;
        site.unique = status.uniqueNumber;
        site.receipts = status.receipts;
        site.ramClears = status.ramClears;
        site.lastRecord = {status.lastRecordYear, status.lastRecordMonth, status.lastRecordDay};
        return site;
    }

    // The record points into this object's strings, so the object must outlive it, and a change to
    // a text has to be made before the call.
    VpLongStatus Record() {
        VpLongStatus status{};
        status.mode = 1;
        status.ramClears = static_cast<std::uint8_t>(ramClears);
        status.lastRecordYear = lastRecord[0];
        status.lastRecordMonth = lastRecord[1];
        status.lastRecordDay = lastRecord[2];
        for (std::size_t i = 0; i < 7; ++i) {
            status.rateText[i] = rates[i].c_str();
            status.totalizerText[i] = totals[i].c_str();
        }
        status.receipts = receipts;
        status.cash = cash.c_str();
        status.uniqueNumber = unique.c_str();
        return status;
    }
};

// The sample status's fiscal memory as a program read it: a change of rates, a daily report, the
// same rates again, and the last record's daily report. Texts kept alive beside the records.
struct SiteMemory {
    std::array<std::string, 7> rates{"23.00", "8.00", "5.00", "0.00", "ZW", "--", "--"};
    std::array<std::string, 7> firstTotals{"10.00", "2.50", "0.00", "0.00", "0.00", "0.00", "0.00"};
    std::array<std::string, 7> lastTotals{"20.50", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00"};
    std::string cancelled = "2.00", none = "0.00";
    // No int converts to a record, so these braces mean four zeroed records, while those of
    // `kinds` list four values, one for each record.
    std::vector<VpFiscalRecord> records{4};
    std::vector<std::uint8_t> kinds{11, 10, 11, 10};

    // The records point into this object's own strings; the records of a copy would still point
    // into the original. Each use therefore builds a fresh object.
    SiteMemory() {
        // The dates and kinds fit SiteStatus: the first record is on the fiscalization day,
        // 2030-01-02, the last on the status's last day, 2030-06-10, and four records with two
        // daily reports match 1996 free of 2000. A change to either sample has to keep this, or
        // the restore is refused.
        records[0] = {2030, 1, 2, 9, 0, 0, 0, 0, 0, nullptr, {}};
        records[1] = {2030, 3, 1, 21, 0, 0, 3, 1, 0, cancelled.c_str(), {}};
        records[2] = {2030, 4, 1, 8, 0, 0, 0, 0, 0, nullptr, {}};
        records[3] = {2030, 6, 10, 21, 30, 0, 4, 0, 1, none.c_str(), {}};
        for (std::size_t i = 0; i < 7; ++i) {
            // `texts` means rates in a record of kind 11 and totals by letter in one of kind 10.
            records[0].texts[i] = records[2].texts[i] = rates[i].c_str();
            records[1].texts[i] = firstTotals[i].c_str();
            records[3].texts[i] = lastTotals[i].c_str();
        }
    }
};

// The files are held as raw bytes, so a refused call that changes a single byte fails the
// comparison.
struct Fingerprint {
    std::string state, memory, ini;
    std::array<int32_t, 5> faults{};
    int64_t clockOffset = 0;
    bool operator==(const Fingerprint&) const = default;
};

}  // namespace

class ControlTest : public PrinterFixture {
protected:
    void SetUp() override {
        PrinterFixture::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone, so it is checked
        // here before `module` is used.
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(Bind(module, "VP_SetFault", control.SetFault) && Bind(module, "VP_GetFault", control.GetFault) &&
                    Bind(module, "VP_SetClockOffset", control.SetClockOffset) && Bind(module, "VP_SetClock", control.SetClock) &&
                    Bind(module, "VP_GetClockOffset", control.GetClockOffset) && Bind(module, "VP_SaveSnapshot", control.SaveSnapshot) &&
                    Bind(module, "VP_RestoreSnapshot", control.RestoreSnapshot) &&
                    Bind(module, "VP_RestoreStatus", control.RestoreStatus) &&
                    Bind(module, "VP_RestoreFiscalRecords", control.RestoreFiscalRecords) && Bind(module, "VP_RollMark", control.RollMark) &&
                    Bind(module, "VP_ReadRoll", control.ReadRoll) && Bind(module, "VP_GetLastError", control.GetLastError));
        ASSERT_TRUE(Connect());
    }
    int DailyReport() {
        LBDAYREP_PARAMS report{0, 0, 0, 0, "Nr1", "Kasjer1"};
        return device.LBDAYREP(&report);
    }
    Fingerprint Print() {
        Fingerprint print{ReadFileBytes(StatePath()), ReadFileBytes(MemoryPath()), ReadFileBytes(Folder() + L"\\BrivantServiceLibrary.ini")};
        // Faults are numbered 1 to 5, so fault 1 goes to index 0; 0 and 6 are refused as unknown.
        for (int32_t fault = 1; fault <= 5; ++fault) EXPECT_EQ(control.GetFault(fault, &print.faults[static_cast<std::size_t>(fault - 1)]), 0);
        EXPECT_EQ(control.GetClockOffset(&print.clockOffset), 0);
        return print;
    }
    // The function's own return value is the code of the last refusal and the buffer takes its
    // text. The tests call this before Print, which makes control calls of its own.
    std::wstring LastError(int32_t& code) {
        wchar_t text[512] = L"";
        code = control.GetLastError(text, 512);
        return text;
    }
    // The pointer leads into `m_status`, which the next call clears and fills again: copy what has
    // to last, as SiteStatus::Copy does. Summary has a buffer of its own, so one result of each
    // can be held at once.
    LBFSTRQ_PARAMS* Status() {
        m_status.fill(0);
        auto* status = reinterpret_cast<LBFSTRQ_PARAMS*>(m_status.data());
        EXPECT_EQ(device.LBFSTRQ(status), 0);
        return status;
    }
    LBFSTRQ24_PARAMS* Summary() {
        m_summary.fill(0);
        auto* summary = reinterpret_cast<LBFSTRQ24_PARAMS*>(m_summary.data());
        EXPECT_EQ(device.LBFSTRQ24(summary), 0);
        return summary;
    }
    // Ends at kind 25 or at the first refused read, so a failed read shows up as a shorter list
    // rather than as a failure here.
    std::vector<int> RecordKinds() {
        std::vector<int> kinds;
        EXPECT_EQ(device.LBFSTRQ26(1), 0);
        for (int i = 0; i < 2100; ++i) {
            std::array<std::uint8_t, kLBFSTRQ27_ReservedSize> buffer{};
            std::uint8_t kind = 0;
            if (device.LBFSTRQ27(reinterpret_cast<LBFSTRQ27_PARAMS*>(buffer.data()), &kind) != 0 || kind == 25) break;
            kinds.push_back(kind);
        }
        return kinds;
    }
    std::wstring RollSince(uint64_t mark) {
        int32_t length = 0;
        std::wstring text(65536, L'\0');
        EXPECT_EQ(control.ReadRoll(mark, text.data(), static_cast<int32_t>(text.size()), &length), 0);
        text.resize(static_cast<std::size_t>(length));
        return text;
    }

    Control control;

private:
    std::array<std::uint8_t, kLBFSTRQ_ReservedSize> m_status{};
    std::array<std::uint8_t, kLBFSTRQ24_ReservedSize> m_summary{};
};

TEST_F(ControlTest, EachFaultTakesEffectAtTheNextCallAndGoesAway) {
    const struct {
        int32_t fault;
        std::function<int()> call;
        int code;
    } faults[] = {
        {VP_FAULT_PAPER_OUT, [&] { return device.LBTRSHDR(0); }, -8},
        {VP_FAULT_COVER_OPEN, [&] { return device.LBTRSHDR(0); }, -35},
        {VP_FAULT_NO_ANSWER, [&] { return device.LBTRSHDR(0); }, -3},
        {VP_FAULT_LBSERM_MINUS25, [&] { return device.LBSERM(3); }, -25},
    };
    for (const auto& f : faults) {
        SCOPED_TRACE(f.fault);
        ASSERT_EQ(control.SetFault(f.fault, 1), VP_OK);
        int32_t value = 0;
        EXPECT_EQ(control.GetFault(f.fault, &value), VP_OK);
        EXPECT_EQ(value, 1);
        EXPECT_EQ(f.call(), f.code);
        ASSERT_EQ(control.SetFault(f.fault, 0), VP_OK);
        EXPECT_EQ(f.call(), 0);
        // Cancels the receipt that the successful LBTRSHDR has just opened, so that the next fault
        // starts without one. After LBSERM there is none to cancel, so the result is not checked.
        device.LBTREXITCAN("", "");
    }
    ASSERT_EQ(control.SetFault(VP_FAULT_LINE_DELAY, 250), VP_OK);
    int32_t delay = 0;
    EXPECT_EQ(control.GetFault(VP_FAULT_LINE_DELAY, &delay), VP_OK);
    EXPECT_EQ(delay, 250);
}

TEST_F(ControlTest, ASwitchSetByTheInterfaceStaysUntilItsIniKeyChanges) {
    ASSERT_EQ(control.SetFault(VP_FAULT_PAPER_OUT, 1), VP_OK);
    Configure(L"Faults", L"LineDelayMs", L"1");   // another key: the paper stays out
    EXPECT_EQ(device.LBTRSHDR(0), -8);
    Configure(L"Faults", L"PaperOut", L"0");      // unchanged in the file: still out
    EXPECT_EQ(device.LBTRSHDR(0), -8);
    // Now the file says paper out as well, so -8 does not show which of the two counts; the next
    // step does, when the file goes back to zero.
    Configure(L"Faults", L"PaperOut", L"1");
    EXPECT_EQ(device.LBTRSHDR(0), -8);
    Configure(L"Faults", L"PaperOut", L"00");     // the key changed: the file is in force
    EXPECT_EQ(device.LBTRSHDR(0), 0);
}

TEST_F(ControlTest, TheClockMovesToAMomentOrByAnOffset) {
    ASSERT_EQ(control.SetClock(2030, 6, 15, 23, 59, 58), VP_OK);
    LBSENDCK_PARAMS clock{};
    ASSERT_EQ(device.LBSENDCK(&clock), 0);
    EXPECT_EQ(std::vector<int>({clock.year, clock.month, clock.day, clock.unread[0], clock.unread[1]}),
              std::vector<int>({30, 6, 15, 23, 59}));
    ASSERT_EQ(Sale(), 0);
    // SetClockOffset takes the whole offset, not a step, so the present one is read first. 3600
    // seconds on, 23:59:58 becomes 00:59:58 of June 16, and the sale of June 15 has no daily
    // report yet: -24.
    int64_t offset = 0;
    ASSERT_EQ(control.GetClockOffset(&offset), VP_OK);
    ASSERT_EQ(control.SetClockOffset(offset + 3600), VP_OK);   // past midnight: the day wants its report
    EXPECT_EQ(device.LBTRSHDR(0), -24);
}

TEST_F(ControlTest, APrinterRestoredFromAnotherOnesStatusReadsAsThatPrinter) {
    // The site: a history of receipts, two daily reports, its own header and a sale of today.
    ASSERT_EQ(control.SetClock(2030, 6, 10, 8, 0, 0), VP_OK);
    ASSERT_EQ(device.LBSETHDR("Sklep na miejscu\rul. Inna 2", "Nr1", "Kasjer1"), 0);
    // Each round makes two receipts and one daily report, so the site ends with two records and,
    // with the sale below, five receipts.
    for (int day = 0; day < 2; ++day) {
        ASSERT_EQ(Sale(), 0);
        ASSERT_EQ(Sale(), 0);
        ASSERT_EQ(DailyReport(), 0);
    }
    ASSERT_EQ(Sale(), 0);
    SiteStatus site = SiteStatus::Copy(*Status());
    // Reads the device's summary as the control interface's record, which needs both to have the
    // same layout. The value is copied, since the buffer is filled again for the desk.
    site.summary = *reinterpret_cast<const VpFiscalSummary*>(Summary());
    const std::vector<int> kinds = RecordKinds();
    ASSERT_EQ(kinds.size(), 2u);

    // The desk: a fresh printer in a folder of its own, made the site's one.
    const std::wstring desk = NewFolder();
    ::SetEnvironmentVariableW(L"BRIVANT_VP_HOME", desk.c_str());
    device.Port_Close();
    ASSERT_EQ(Open(), 0);
    // Shows that the desk really is another printer; otherwise the comparisons after the restore
    // would prove nothing.
    ASSERT_NE(std::string(Status()->uniqueNumber), site.unique);
    // Later than the site's records: a status whose last record lies after the clock is refused.
    ASSERT_EQ(control.SetClock(2030, 6, 10, 9, 0, 0), VP_OK);
    const VpLongStatus record = site.Record();
    ASSERT_EQ(control.RestoreStatus(&record, &site.summary, "Sklep na miejscu\rul. Inna 2"), VP_OK);
    // `now` lies in the Status buffer, so it is read before anything calls Status again.
    const LBFSTRQ_PARAMS& now = *Status();
    EXPECT_EQ(std::string(now.uniqueNumber), site.unique);
    EXPECT_EQ(now.receipts, site.receipts);
    EXPECT_EQ(std::string(now.cash), site.cash);
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(std::string(now.totalizerText[i]), site.totals[i]) << i;
        EXPECT_EQ(std::string(now.rateText[i]), site.rates[i]) << i;
    }
    EXPECT_EQ(std::vector<int>({now.lastRecordYear, now.lastRecordMonth, now.lastRecordDay}),
              std::vector<int>({site.lastRecord[0], site.lastRecord[1], site.lastRecord[2]}));
    const LBFSTRQ24_PARAMS& restored = *Summary();
    EXPECT_EQ(restored.dailyRecords, site.summary.dailyRecords);
    EXPECT_EQ(restored.freeRecords, site.summary.freeRecords);
    EXPECT_EQ(RecordKinds(), kinds);

    // The next receipt and daily report carry on the site's numbers, under its header.
    uint64_t mark = 0;
    // The mark lets RollSince return only what the restored printer prints, so the header and the
    // number cannot come from earlier paper.
    ASSERT_EQ(control.RollMark(&mark), VP_OK);
    ASSERT_EQ(Sale(), 0);
    ASSERT_EQ(DailyReport(), 0);
    const std::wstring roll = RollSince(mark);
    EXPECT_NE(roll.find(L"Sklep na miejscu"), std::wstring::npos) << roll;
    EXPECT_NE(roll.find(L"nr " + std::to_wstring(site.receipts + 1)), std::wstring::npos) << roll;
    EXPECT_EQ(Summary()->dailyRecords, site.summary.dailyRecords + 1);
    ::SetEnvironmentVariableW(L"BRIVANT_VP_HOME", Folder().c_str());
    device.Port_Close();
    RemoveFolder(desk);
}

TEST_F(ControlTest, AFullMemoryIsRestoredFromItsCountersAlone) {
    ASSERT_EQ(control.SetClock(2031, 3, 1, 12, 0, 0), VP_OK);
    SiteStatus site;
    // The day before the clock's date, 2031-03-01, as the last record may not lie after the clock.
    site.lastRecord = {31, 2, 28};
    site.ramClears = 3;
    site.receipts = 50000;
    site.summary = {2025, 1, 1, 1990, 0, 0, {}};
    VpLongStatus status = site.Record();
    ASSERT_EQ(control.RestoreStatus(&status, &site.summary, nullptr), VP_OK);
    const std::vector<int> kinds = RecordKinds();
    // No free record is left, so the memory made from the counters has 2000: 1990 daily reports,
    // three RAM clears (kind 12) and seven records of kinds this test does not name.
    ASSERT_EQ(kinds.size(), 2000u);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), 10), 1990);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), 12), 3);
    EXPECT_EQ(Status()->ramClears, 3);
    EXPECT_EQ(DailyReport(), -27);   // the memory is full
}

TEST_F(ControlTest, AFiscalMemoryReadAtASiteTakesThePlaceOfTheOneMadeFromTheCounters) {
    ASSERT_EQ(control.SetClock(2030, 7, 1, 12, 0, 0), VP_OK);
    SiteStatus site;
    VpLongStatus status = site.Record();
    ASSERT_EQ(control.RestoreStatus(&status, &site.summary, nullptr), VP_OK);
    SiteMemory memory;
    ASSERT_EQ(control.RestoreFiscalRecords(memory.records.data(), memory.kinds.data(), 4), VP_OK);

    ASSERT_EQ(device.LBFSTRQ26(1), 0);
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        std::array<std::uint8_t, kLBFSTRQ27_ReservedSize> buffer{};
        const auto& read = *reinterpret_cast<LBFSTRQ27_PARAMS*>(buffer.data());
        std::uint8_t kind = 0;
        ASSERT_EQ(device.LBFSTRQ27(reinterpret_cast<LBFSTRQ27_PARAMS*>(buffer.data()), &kind), 0);
        const VpFiscalRecord& given = memory.records[i];
        EXPECT_EQ(kind, memory.kinds[i]);
        EXPECT_EQ(std::vector<int>({read.year, read.month, read.day, read.hour, read.minute, read.second}),
                  std::vector<int>({given.year, given.month, given.day, given.hour, given.minute, given.second}));
        // One comparison serves both kinds: the device returns the rates of a kind 11 record in
        // the field that holds the totals of a kind 10.
        for (std::size_t letter = 0; letter < 7; ++letter) EXPECT_STREQ(read.totalizerText[letter], given.texts[letter]);
        // `receiptsOrReason` is compared as a count of receipts, which it is in a daily report.
        if (kind == 10) {
            EXPECT_EQ(read.receipts, given.receiptsOrReason);
            EXPECT_STREQ(read.cancellationTotal, given.cancellationTotal);
        }
    }
    EXPECT_EQ(DailyReport(), 0);   // the memory goes on after the site's last record
    EXPECT_EQ(Summary()->dailyRecords, 3);

    // What contradicts the status, or cannot be read, leaves the printer as the status made it.
    ASSERT_EQ(control.RestoreStatus(&status, &site.summary, nullptr), VP_OK);
    // Starts from a memory that was accepted above and makes one change, so the refusal can come
    // only from that change or from `count`.
    const auto give = [&](std::function<void(SiteMemory&)> change, int32_t count = 4) {
        SiteMemory altered;
        change(altered);
        return control.RestoreFiscalRecords(altered.records.data(), altered.kinds.data(), count);
    };
    // Unreadable values answer VP_E_BAD_STATUS, readable ones that do not fit the status
    // VP_E_STATUS_CONTRADICTS. Three records fall short of the four used. Month 2 puts the third
    // record on 2030-02-01, before the second on 2030-03-01; day 1 puts the first before the
    // fiscalization on 2030-01-02; day 9 moves the last off 2030-06-10. Kind 12 makes one RAM
    // clear and one daily report where the counters say none and two. The last change of rates has
    // to give the rates of the status, 23.00 and not 22.00.
    const struct {
        const char* what;
        std::function<int32_t()> call;
        int32_t code;
    } cases[] = {
        {"records null", [&] { return control.RestoreFiscalRecords(nullptr, memory.kinds.data(), 4); }, VP_E_BAD_VALUE},
        {"count -1", [&] { return give([](SiteMemory&) {}, -1); }, VP_E_BAD_VALUE},
        {"a record short", [&] { return give([](SiteMemory&) {}, 3); }, VP_E_STATUS_CONTRADICTS},
        {"kind 9", [&] { return give([](SiteMemory& m) { m.kinds[0] = 9; }); }, VP_E_BAD_STATUS},
        {"February 30", [&] { return give([](SiteMemory& m) { m.records[1].month = 2, m.records[1].day = 30; }); }, VP_E_BAD_STATUS},
        {"totalizer abc", [&] { return give([](SiteMemory& m) { m.firstTotals[1] = "abc"; }); }, VP_E_BAD_STATUS},
        {"out of order", [&] { return give([](SiteMemory& m) { m.records[2].month = 2; }); }, VP_E_STATUS_CONTRADICTS},
        {"before the fiscalization", [&] { return give([](SiteMemory& m) { m.records[0].day = 1; }); }, VP_E_STATUS_CONTRADICTS},
        {"last record on another day", [&] { return give([](SiteMemory& m) { m.records[3].day = 9; }); }, VP_E_STATUS_CONTRADICTS},
        {"a RAM clear for a daily report", [&] { return give([](SiteMemory& m) { m.kinds[1] = 12; }); }, VP_E_STATUS_CONTRADICTS},
        {"last rates not the status's", [&] { return give([](SiteMemory& m) { m.records[2].texts[0] = "22.00"; }); }, VP_E_STATUS_CONTRADICTS},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Fingerprint before = Print();
        EXPECT_EQ(c.call(), c.code);
        int32_t code = 0;
        EXPECT_FALSE(LastError(code).empty());
        EXPECT_EQ(code, c.code);
        EXPECT_TRUE(Print() == before);
    }
}

TEST_F(ControlTest, ASnapshotTakesThePrinterBackWholly) {
    ASSERT_EQ(Sale(), 0);
    ASSERT_EQ(control.SetFault(VP_FAULT_COVER_OPEN, 1), VP_OK);
    const Fingerprint saved = Print();
    const std::wstring snapshot = Folder() + L"\\saved.snapshot";
    ASSERT_EQ(control.SaveSnapshot(snapshot.c_str()), VP_OK);

    ASSERT_EQ(control.SetFault(VP_FAULT_COVER_OPEN, 0), VP_OK);
    ASSERT_EQ(Sale(), 0);
    ASSERT_EQ(DailyReport(), 0);
    Configure(L"Faults", L"LineDelayMs", L"7");
    // Makes sure that something has changed; without it the comparison after the restore could
    // pass with nothing restored.
    ASSERT_NE(Print(), saved);

    ASSERT_EQ(control.RestoreSnapshot(snapshot.c_str()), VP_OK);
    EXPECT_EQ(Print(), saved);
    // The switch works again and is not merely reported: -35 is the answer with the cover open.
    EXPECT_EQ(device.LBTRSHDR(0), -35);
    EXPECT_EQ(Summary()->dailyRecords, 0);
}

TEST_F(ControlTest, TheRollSinceAMarkHoldsWhatWasPrintedThen) {
    ASSERT_EQ(Sale(), 0);
    uint64_t mark = 0;
    ASSERT_EQ(control.RollMark(&mark), VP_OK);
    EXPECT_EQ(RollSince(mark), L"");
    ASSERT_EQ(Sale(), 0);
    const std::wstring printed = RollSince(mark);
    EXPECT_NE(printed.find(L"PARAGON FISKALNY"), std::wstring::npos);
    EXPECT_NE(printed.find(L"towar1"), std::wstring::npos);
    // The \r ties the match to the end of the line, so a number that only begins with 1 does not
    // match.
    EXPECT_EQ(printed.find(L"nr 1\r"), std::wstring::npos) << "the first receipt came before the mark";
    const std::string file = Roll();
    EXPECT_NE(file.find("nr 2"), std::string::npos);

    wchar_t small[8];
    int32_t length = 0;
    EXPECT_EQ(control.ReadRoll(mark, small, 8, &length), VP_E_BUFFER_TOO_SMALL);
    // The full length comes back even on refusal, so a caller can make a buffer of that size and
    // ask again.
    EXPECT_EQ(static_cast<std::size_t>(length), printed.size());
}

// Each refused call answers its code and a text, and leaves the printer's files, switches and clock as they were.
TEST_F(ControlTest, HostileCallsAreRefusedWithTheirCodeAndChangeNothing) {
    ASSERT_EQ(control.SetClock(2030, 7, 1, 12, 0, 0), VP_OK);   // after the sample status's last record
    ASSERT_EQ(Sale(), 0);
    ASSERT_EQ(DailyReport(), 0);   // a record: the clock may not go back before it
    ASSERT_EQ(Sale(), 0);
    const std::wstring snapshot = Folder() + L"\\good.snapshot";
    ASSERT_EQ(control.SaveSnapshot(snapshot.c_str()), VP_OK);
    const std::string good = ReadFileBytes(snapshot);
    const auto writeSnapshot = [&](const std::string& bytes) {
        const std::wstring path = Folder() + L"\\hostile.snapshot";
        WriteFileBytes(path, bytes);
        return control.RestoreSnapshot(path.c_str());
    };
    std::string newer = good;
    // Raises the number in the first match of " 1\n" and leaves the rest alone, so the answer must
    // be VP_E_NEWER_SNAPSHOT and not VP_E_NOT_A_SNAPSHOT.
    newer.replace(newer.find(" 1\n"), 3, " 2\n");
    std::string altered = good;
    // "receiptNumber=" has 14 characters, so this overwrites the first digit of the number. The
    // file keeps its length and its form, and the change must still be noticed.
    altered[altered.find("receiptNumber=") + 14] = '9';

    // Changes the sample status before Record is called, so the record sees the changed texts.
    // `withSummary` false passes null, which leaves the status to be judged alone.
    const auto restore = [&](std::function<void(SiteStatus&)> change, bool withSummary = true) {
        SiteStatus site;
        change(site);
        VpLongStatus status = site.Record();
        return control.RestoreStatus(&status, withSummary ? &site.summary : nullptr, nullptr);
    };
    // The sample status has 4 used records (2000 less 1996 free), 2 of them daily reports and none
    // a RAM clear. Five daily reports exceed the 4, and so do 3 RAM clears with 2 reports; 2000
    // free records leave none used although a last record is given. The clock dates lie one second
    // before 1950 and at the start of 2050, just outside its range. An unreadable value answers
    // VP_E_BAD_STATUS, one at odds with the others VP_E_STATUS_CONTRADICTS.
    const struct {
        const char* what;
        std::function<int32_t()> call;
        int32_t code;
    } cases[] = {
        {"fault 0", [&] { return control.SetFault(0, 1); }, VP_E_UNKNOWN_FAULT},
        {"fault 99", [&] { return control.SetFault(99, 0); }, VP_E_UNKNOWN_FAULT},
        {"read fault 6", [&] { int32_t v; return control.GetFault(6, &v); }, VP_E_UNKNOWN_FAULT},
        {"paper out = 2", [&] { return control.SetFault(VP_FAULT_PAPER_OUT, 2); }, VP_E_BAD_VALUE},
        {"line delay -1", [&] { return control.SetFault(VP_FAULT_LINE_DELAY, -1); }, VP_E_BAD_VALUE},
        {"line delay 10001", [&] { return control.SetFault(VP_FAULT_LINE_DELAY, 10001); }, VP_E_BAD_VALUE},
        {"fault read into null", [&] { return control.GetFault(VP_FAULT_PAPER_OUT, nullptr); }, VP_E_BAD_VALUE},
        {"clock 1949", [&] { return control.SetClock(1949, 12, 31, 23, 59, 59); }, VP_E_CLOCK_RANGE},
        {"clock 2050", [&] { return control.SetClock(2050, 1, 1, 0, 0, 0); }, VP_E_CLOCK_RANGE},
        {"clock offset of a thousand years", [&] { return control.SetClockOffset(1000LL * 366 * 86400); }, VP_E_CLOCK_RANGE},
        {"clock offset past 2049", [&] { return control.SetClockOffset(40LL * 366 * 86400); }, VP_E_CLOCK_RANGE},
        {"February 30", [&] { return control.SetClock(2030, 2, 30, 0, 0, 0); }, VP_E_BAD_VALUE},
        {"25 o'clock", [&] { return control.SetClock(2030, 1, 1, 25, 0, 0); }, VP_E_BAD_VALUE},
        {"clock before the last record", [&] { return control.SetClock(2020, 1, 1, 0, 0, 0); }, VP_E_CLOCK_BEFORE_RECORD},
        {"clock offset before the last record", [&] { return control.SetClockOffset(-86400); }, VP_E_CLOCK_BEFORE_RECORD},
        {"status null", [&] { return control.RestoreStatus(nullptr, nullptr, nullptr); }, VP_E_BAD_VALUE},
        {"status rate abc", [&] { return restore([](SiteStatus& s) { s.rates[1] = "abc"; }); }, VP_E_BAD_STATUS},
        {"status rate above 100", [&] { return restore([](SiteStatus& s) { s.rates[0] = "123.00"; }); }, VP_E_BAD_STATUS},
        {"status totalizer -1", [&] { return restore([](SiteStatus& s) { s.totals[0] = "-1.00"; }); }, VP_E_BAD_STATUS},
        {"status cash empty", [&] { return restore([](SiteStatus& s) { s.cash = ""; }); }, VP_E_BAD_STATUS},
        {"status unique number empty", [&] { return restore([](SiteStatus& s) { s.unique = ""; }); }, VP_E_BAD_STATUS},
        {"status unique number with a blank", [&] { return restore([](SiteStatus& s) { s.unique = "AB 12"; }); }, VP_E_BAD_STATUS},
        {"status receipts -1", [&] { return restore([](SiteStatus& s) { s.receipts = -1; }); }, VP_E_BAD_STATUS},
        {"status last record 2030-02-30", [&] { return restore([](SiteStatus& s) { s.lastRecord = {30, 2, 30}; }); }, VP_E_BAD_STATUS},
        {"summary free records 2001", [&] { return restore([](SiteStatus& s) { s.summary.freeRecords = 2001; }); }, VP_E_BAD_STATUS},
        {"summary fiscalization month 13", [&] { return restore([](SiteStatus& s) { s.summary.fiscalizationMonth = 13; }); }, VP_E_BAD_STATUS},
        {"no letter in use", [&] { return restore([](SiteStatus& s) { s.rates.fill("--"); }); }, VP_E_STATUS_CONTRADICTS},
        {"a letter in use after one that is not",
         [&] { return restore([](SiteStatus& s) { s.rates[3] = "--"; }); }, VP_E_STATUS_CONTRADICTS},
        {"sales on a letter not in use", [&] { return restore([](SiteStatus& s) { s.totals[6] = "1.00"; }); }, VP_E_STATUS_CONTRADICTS},
        {"sales without receipts",
         [&] { return restore([](SiteStatus& s) { s.totals[0] = "1.00"; s.receipts = 0; }); }, VP_E_STATUS_CONTRADICTS},
        {"more daily reports than records used",
         [&] { return restore([](SiteStatus& s) { s.summary.dailyRecords = 5; }); }, VP_E_STATUS_CONTRADICTS},
        {"RAM clears and daily reports beyond the records used",
         [&] { return restore([](SiteStatus& s) { s.ramClears = 3; }); }, VP_E_STATUS_CONTRADICTS},
        {"records used but no last record",
         [&] { return restore([](SiteStatus& s) { s.lastRecord = {0, 0, 0}; }); }, VP_E_STATUS_CONTRADICTS},
        {"a last record but no record used",
         [&] { return restore([](SiteStatus& s) { s.summary.freeRecords = 2000; s.summary.dailyRecords = 0; }); }, VP_E_STATUS_CONTRADICTS},
        {"RAM clears but no last record, no summary",
         [&] { return restore([](SiteStatus& s) { s.ramClears = 1; s.lastRecord = {0, 0, 0}; }, false); }, VP_E_STATUS_CONTRADICTS},
        {"last record before the fiscalization",
         [&] { return restore([](SiteStatus& s) { s.summary.fiscalizationYear = 2031; }); }, VP_E_STATUS_CONTRADICTS},
        {"last record after the clock",
         [&] { return restore([](SiteStatus& s) { s.lastRecord = {49, 12, 31}; s.summary.fiscalizationYear = 2049; }); },
         VP_E_CLOCK_BEFORE_RECORD},
        {"snapshot that is not one", [&] { return writeSnapshot("BrivantVirtualPrinterState 2\nnothing\n"); }, VP_E_NOT_A_SNAPSHOT},
        {"snapshot empty", [&] { return writeSnapshot(""); }, VP_E_NOT_A_SNAPSHOT},
        {"snapshot cut off", [&] { return writeSnapshot(good.substr(0, good.size() / 2)); }, VP_E_NOT_A_SNAPSHOT},
        {"snapshot altered", [&] { return writeSnapshot(altered); }, VP_E_NOT_A_SNAPSHOT},
        {"snapshot of a newer version", [&] { return writeSnapshot(newer); }, VP_E_NEWER_SNAPSHOT},
        {"snapshot missing", [&] { return control.RestoreSnapshot((Folder() + L"\\none.snapshot").c_str()); }, VP_E_FILE},
        {"snapshot path null", [&] { return control.RestoreSnapshot(nullptr); }, VP_E_BAD_VALUE},
        {"roll mark from the future", [&] {
             int32_t length = 0;
             wchar_t text[16];
             return control.ReadRoll(~0ULL, text, 16, &length);
         }, VP_E_ROLL_MARK},
        {"roll length null", [&] { return control.ReadRoll(0, nullptr, 0, nullptr); }, VP_E_BAD_VALUE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Taken anew for each case, because the receipt opened and cancelled at the end of a round
        // may itself change the files.
        const Fingerprint before = Print();
        // Guards against comparing two empty reads, which would match whatever the call did.
        ASSERT_FALSE(before.memory.empty());
        EXPECT_EQ(c.call(), c.code);
        int32_t code = 0;
        const std::wstring text = LastError(code);
        EXPECT_EQ(code, c.code);
        EXPECT_FALSE(text.empty());
        // Compared before the next receipt is opened, so a difference can come only from the
        // refused call.
        EXPECT_TRUE(Print() == before);
        EXPECT_EQ(device.LBTRSHDR(0), 0);   // still a printer that answers as before
        EXPECT_EQ(device.LBTREXITCAN("", ""), 0);
    }
}
