/*
 * Checks what the printer stores in its fiscal memory and how it is read back. PlaceMemory writes
 * a memory file and a matching state file before connecting; other tests make their records with
 * sales and daily reports, or start from an older state file. Reading takes two steps: LBFSTRQ26
 * or LBFSTRQ25 sets the position, by number or by date, and LBFSTRQ27 then gives one record after
 * another up to an end mark. The last tests convert or damage the files, reload and read again.
 */
#include <cstdio>
#include <vector>

#include "state/FiscalMemory.h"
#include "PrinterFixture.h"
#include "state/StateCodec.h"
#include "state/StateFile.h"

namespace {

struct ReadRecord {
    int type;
    LBFSTRQ27_PARAMS record;
};

}  // namespace

class FiscalMemoryTest : public PrinterFixture {
protected:
    // A printer whose fiscal memory holds, in this order: a daily report, a change of rates,
    // a RAM clear, sales after it, and a second daily report, on different days.
    void PlaceMemory() {
        PrinterState state = FreshPrinterState(DateTime{2002, 1, 2, 8, 0, 0});
        FiscalRecord daily;
        daily.kind = kDailyReport;
        daily.when = {2002, 6, 12, 21, 5, 9};
        daily.receipts = 7;
        daily.cancellations = 1;
        daily.databaseChanges = 2;
        daily.cancellationTotal = "3.50";
        // One text for each of the seven rates; they come back as totalizerText, so index 0 reads
        // 12.00 and index 4 reads 4.00.
        daily.texts = {"12.00", "0.00", "0.00", "0.00", "4.00", "0.00", "0.00"};
        FiscalRecord rates;
        rates.kind = kRateChange;
        rates.when = {2002, 6, 13, 9, 0, 0};
        rates.texts = {"23.00", "8.00", "5.00", "0.00", "ZW", "--", "--"};
        FiscalRecord clear;
        clear.kind = kRamClear;
        clear.when = {2002, 6, 14, 10, 0, 0};
        // A RAM clear reuses the two counters, which LBFSTRQ27 gives back as reason 1 and
        // clearNumber 2.
        clear.receipts = 1;        // the reason
        clear.cancellations = 2;   // the number of the clear
        FiscalRecord sales;
        sales.kind = kSalesAfterRamClear;
        sales.when = {2002, 6, 14, 10, 30, 0};
        FiscalRecord second = daily;
        second.when = {2002, 6, 15, 22, 0, 0};
        const std::vector<FiscalRecord> records = {daily, rates, clear, sales, second};
        // Both files must describe one printer: the memory takes fiscalization and unique number
        // from the state, and the state gets the record count, 5, before it is saved.
        ASSERT_TRUE(CFiscalMemory(MemoryPath()).Create(state.fiscalization, state.uniqueNumber, records));
        state.memoryRecords = static_cast<int>(records.size());
        ASSERT_TRUE(CStateFile(StatePath()).Save(state));
        ASSERT_TRUE(Connect());
    }

    // Reads on from the position last set, so LBFSTRQ25 or LBFSTRQ26 has to come first. The end is
    // no error: the call returns 0 with type 25, which is not added to the list. The guard ends
    // the loop should that mark not come.
    std::vector<ReadRecord> ReadToEnd() {
        std::vector<ReadRecord> read;
        for (int guard = 0; guard < 100; ++guard) {
            std::array<std::uint8_t, kLBFSTRQ27_ReservedSize> buffer{};
            std::uint8_t type = 0;
            auto* record = reinterpret_cast<LBFSTRQ27_PARAMS*>(buffer.data());
            EXPECT_EQ(device.LBFSTRQ27(record, &type), 0);
            if (type == 25) break;
            read.push_back({type, *record});
        }
        return read;
    }
    static std::vector<int> Types(const std::vector<ReadRecord>& records) {
        std::vector<int> types;
        for (const ReadRecord& r : records) types.push_back(r.type);
        return types;
    }
};

TEST_F(FiscalMemoryTest, ReadsFromARecordNumberUntilTheEnd) {
    PlaceMemory();
    ASSERT_EQ(device.LBFSTRQ26(0), 0);   // 0 stands for the first record
    const auto all = ReadToEnd();
    EXPECT_EQ(Types(all), (std::vector<int>{10, 11, 12, 13, 10}));
    const LBFSTRQ27_PARAMS& daily = all[0].record;
    EXPECT_EQ(daily.year, 2002);
    EXPECT_EQ(daily.month, 6);
    EXPECT_EQ(daily.day, 12);
    EXPECT_EQ(daily.hour, 21);
    EXPECT_EQ(daily.second, 9);
    EXPECT_EQ(daily.receipts, 7);
    EXPECT_EQ(daily.cancellations, 1);
    EXPECT_EQ(daily.databaseChanges, 2);
    EXPECT_EQ(all[2].record.reason, 1);
    EXPECT_EQ(all[2].record.clearNumber, 2);

    // Records count from 1, so 3 begins at the RAM clear, and 6 is one past the five placed.
    ASSERT_EQ(device.LBFSTRQ26(3), 0);
    EXPECT_EQ(Types(ReadToEnd()), (std::vector<int>{12, 13, 10}));
    EXPECT_EQ(device.LBFSTRQ26(6), -26);
    EXPECT_EQ(device.LBFSTRQ26(-1), -26);
}

TEST_F(FiscalMemoryTest, TheTextsOfARecordStayValidUntilTheNextRead) {
    PlaceMemory();
    ASSERT_EQ(device.LBFSTRQ26(1), 0);
    std::array<std::uint8_t, kLBFSTRQ27_ReservedSize> buffer{};
    std::uint8_t type = 0;
    auto* record = reinterpret_cast<LBFSTRQ27_PARAMS*>(buffer.data());
    ASSERT_EQ(device.LBFSTRQ27(record, &type), 0);
    EXPECT_STREQ(record->cancellationTotal, "3.50");
    EXPECT_STREQ(record->totalizerText[0], "12.00");
    EXPECT_STREQ(record->totalizerText[4], "4.00");
    ASSERT_EQ(device.LBFSTRQ27(record, &type), 0);
    EXPECT_EQ(type, 11);
    EXPECT_STREQ(record->rateText[4], "ZW");
}

TEST_F(FiscalMemoryTest, PositionsByDateAtTheFirstRecordNotBeforeIt) {
    PlaceMemory();
    struct Case {
        LBFSTRQ25_PARAMS from;
        int result;
        std::vector<int> types;
    };
    // The rate change is stamped 09:00:00 on 13 June: that exact second finds it, one second later
    // goes on to the RAM clear. Years have two digits, 99 lying before all the records (1999) and
    // 49 after them (2049), where the call succeeds and the list is empty. 30 February is refused
    // with -29.
    for (const Case& c : {Case{{0, 2, 6, 13, 9, 0, 0}, 0, {11, 12, 13, 10}},
                          Case{{0, 2, 6, 13, 9, 0, 1}, 0, {12, 13, 10}},
                          Case{{0, 99, 12, 31, 23, 59, 59}, 0, {10, 11, 12, 13, 10}},
                          Case{{0, 49, 1, 1, 0, 0, 0}, 0, {}},
                          Case{{0, 2, 2, 30, 0, 0, 0}, -29, {}}}) {
        SCOPED_TRACE(c.from.day);
        ASSERT_EQ(device.LBFSTRQ25(const_cast<LBFSTRQ25_PARAMS*>(&c.from)), c.result);
        if (c.result == 0) {
            EXPECT_EQ(Types(ReadToEnd()), c.types);
        }
    }
}

TEST_F(FiscalMemoryTest, TheDaysSalesGoIntoTheDailyRecordAndTheSummary) {
    ASSERT_TRUE(Connect());
    DefaultLine line;
    DefaultEnd end;
    ASSERT_EQ(device.LBTRSHDR(0), 0);
    ASSERT_EQ(device.LBTRSLN(&line.record), 0);
    ASSERT_EQ(device.LBTRXEND1(&end.record), 0);
    ASSERT_EQ(device.LBTRSHDR(0), 0);
    ASSERT_EQ(device.LBTRSLN(&line.record), 0);
    // The second receipt has the same line but is cancelled, so its 12.00 goes into
    // cancellationTotal and the totalizer stays at 12.00, not 24.00.
    ASSERT_EQ(device.LBTREXITCAN("Kasa 1", "Kasjer 1"), 0);
    LBDAYREP_PARAMS report{0, 0, 0, 0, "Nr1", "Kasjer1"};
    ASSERT_EQ(device.LBDAYREP(&report), 0);

    std::array<std::uint8_t, kLBFSTRQ24_ReservedSize> buffer{};
    auto* summary = reinterpret_cast<LBFSTRQ24_PARAMS*>(buffer.data());
    ASSERT_EQ(device.LBFSTRQ24(summary), 0);
    EXPECT_EQ(summary->dailyRecords, 1);
    EXPECT_STREQ(summary->receiptText[0], "PTU A 23.00%");

    ASSERT_EQ(device.LBFSTRQ26(0), 0);
    const auto records = ReadToEnd();
    ASSERT_EQ(Types(records), std::vector<int>{10});
    EXPECT_EQ(records[0].record.receipts, 1);
    EXPECT_EQ(records[0].record.cancellations, 1);
    EXPECT_STREQ(records[0].record.cancellationTotal, "12.00");
    EXPECT_STREQ(records[0].record.totalizerText[0], "12.00");

    LBFSKREP_R_PARAMS byRecords{17, 1, 1, "Nr1", "Kasjer1"};
    EXPECT_EQ(device.LBFSKREP_R(&byRecords), 0);
    // The one daily report has made one record, so a range up to 2 reaches past the end.
    byRecords.toRecord = 2;
    EXPECT_EQ(device.LBFSKREP_R(&byRecords), -26);

    // The date of a daily report must be the printer's own.
    LBSENDCK_PARAMS clock{};
    ASSERT_EQ(device.LBSENDCK(&clock), 0);
    LBDAYREP_PARAMS dated{1, clock.year, clock.month, clock.day, "Nr1", "Kasjer1"};
    EXPECT_EQ(device.LBDAYREP(&dated), 0);
    // Another day than today's is needed; 1 and 2 exist in every month, while today plus one might
    // not.
    dated.day = static_cast<std::uint8_t>(clock.day == 1 ? 2 : 1);
    EXPECT_EQ(device.LBDAYREP(&dated), -23);
    LBFSKREP_D_PARAMS byDates{1, 1, 1, clock.year, clock.month, clock.day, 1, "Nr1", "Kasjer1"};
    EXPECT_EQ(device.LBFSKREP_D(&byDates), 0);
    EXPECT_NE(Roll().find("RAPORT OKRESOWY"), std::string::npos);
}

TEST_F(FiscalMemoryTest, AStateFileOfTheFirstFormatIsSplitOnceAndKeepsEverything) {
    std::string text =
        "BrivantVirtualPrinterState 1\nuniqueNumber=BVP00000007\nfiscalization=2020 1 2 3 4 5\nfiscalMode=1\nclockOffset=0\n"
        "header=Sklep\nrateCount=5\nrate=0;23000000\nrate=0;8000000\nrate=0;5000000\nrate=0;0\nrate=1;0\nrate=0;0\nrate=0;0\n"
        "receiptNumber=9\ndayReceipts=2\ndayCancellations=0\ndayDatabaseChanges=0\ndayCancellationTotal=0\n"
        "dayTotal=12000000\ndayTotal=0\ndayTotal=0\ndayTotal=0\ndayTotal=0\ndayTotal=0\ndayTotal=0\ncash=12000000\nramClears=1\n"
        "salesAfterClearPending=0\nrecord=12;2020 1 3 0 0 0;1;1;0;;;;;;;;\n"
        "record=10;2020 1 4 0 0 0;5;0;0;0.00;3.00;0.00;0.00;0.00;0.00;0.00;0.00\n";
    char end[24];
    // The checksum covers all the text before the end line, so it has to be computed once that
    // text is complete.
    std::snprintf(end, sizeof(end), "end=%08X\n", Crc32(text));
    WriteFileBytes(StatePath(), text + end);
    // The first pass reads the old format, the second what was written in its place; both have to
    // give the same values.
    for (int load = 0; load < 2; ++load) {
        SCOPED_TRACE(load);
        if (load == 1) Reload();
        ASSERT_TRUE(Connect());
        std::array<std::uint8_t, kLBFSTRQ_ReservedSize> buffer{};
        auto* status = reinterpret_cast<LBFSTRQ_PARAMS*>(buffer.data());
        ASSERT_EQ(device.LBFSTRQ(status), 0);
        EXPECT_EQ(status->receipts, 9);
        EXPECT_EQ(status->ramClears, 1);
        // The file keeps amounts in millionths, so dayTotal=12000000 reads 12.00.
        EXPECT_STREQ(status->totalizerText[0], "12.00");
        EXPECT_STREQ(status->cash, "12.00");
        EXPECT_STREQ(status->uniqueNumber, "BVP00000007");
        ASSERT_EQ(device.LBFSTRQ26(0), 0);
        const auto records = ReadToEnd();
        ASSERT_EQ(Types(records), (std::vector<int>{12, 10}));
        EXPECT_STREQ(records[1].record.totalizerText[0], "3.00");
        // This holds in the first pass too: by then the file has been rewritten in the second
        // format.
        EXPECT_EQ(ReadFileBytes(StatePath()).rfind("BrivantVirtualPrinterState 2\n", 0), 0u);
    }
}

TEST_F(FiscalMemoryTest, ADamagedRecordIsReportedAndTheOthersAreKept) {
    PlaceMemory();
    std::string memory = ReadFileBytes(MemoryPath());
    const std::size_t second = memory.find("record=11");
    ASSERT_NE(second, std::string::npos);
    // Twelve bytes in lies past the nine characters of "record=11", so the record still shows its
    // type and just its content changes.
    memory[second + 12] ^= 1;
    // A record whose writing was cut off by a crash.
    WriteFileBytes(MemoryPath(), memory + "record=10;2002 6 16");
    Reload();
    EXPECT_NE(Roll().find("PAMIĘĆ FISKALNA USZKODZONA"), std::string::npos);
    ASSERT_EQ(device.LBFSTRQ26(0), 0);
    // Type 11, the damaged one, is left out, and the cut-off line adds no third 10.
    EXPECT_EQ(Types(ReadToEnd()), (std::vector<int>{10, 12, 13, 10}));
    // Appending goes on after the damage, and reads back.
    LBDAYREP_PARAMS report{0, 0, 0, 0, "Nr1", "Kasjer1"};
    ASSERT_EQ(device.LBDAYREP(&report), 0);
    Reload();
    ASSERT_EQ(device.LBFSTRQ26(0), 0);
    // The fifth entry is the new report. Had it been joined to the cut-off line, which ends
    // without a newline, it would be missing here.
    EXPECT_EQ(Types(ReadToEnd()), (std::vector<int>{10, 12, 13, 10, 10}));
}
