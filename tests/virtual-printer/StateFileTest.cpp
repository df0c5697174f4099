/*
 * Checks what becomes of the printer's state file when it is reloaded, damaged, held by another
 * process or left half written, and pins down its text format. The first four tests sell through
 * the device functions, reopen or reload the library, and compare the status report and the files
 * on disk; the last two work on CStateFile directly. Receipts and totals come back from that file,
 * while the count of clears outlives its loss.
 */
#include "PrinterFixture.h"
#include "state/StateFile.h"

class StateFileTest : public PrinterFixture {
protected:
    void SellOnce() {
        DefaultLine line;
        DefaultEnd end;
        ASSERT_EQ(device.LBTRSHDR(0), 0);
        ASSERT_EQ(device.LBTRSLN(&line.record), 0);
        ASSERT_EQ(device.LBTRXEND1(&end.record), 0);
    }
    LBFSTRQ_PARAMS Status() {
        // The library gets a zeroed buffer of the reserved size, and the caller a copy of the
        // struct at its start. The check is an EXPECT because ASSERT cannot be used in a function
        // that returns a value.
        std::array<std::uint8_t, kLBFSTRQ_ReservedSize> buffer{};
        EXPECT_EQ(device.LBFSTRQ(reinterpret_cast<LBFSTRQ_PARAMS*>(buffer.data())), 0);
        return *reinterpret_cast<LBFSTRQ_PARAMS*>(buffer.data());
    }
    static bool Exists(const std::wstring& path) { return ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }
};

TEST_F(StateFileTest, WhatWasConfirmedSurvivesAReload) {
    ASSERT_TRUE(Connect());
    // The header holds a carriage return, signs the file format itself uses (%, ; and =) and bytes
    // above 0x7F, so it comes back whole only if loading undoes exactly what saving did to them.
    ASSERT_EQ(device.LBSETHDR("Sklep\r\"Pod %;=\" \xB3\xF3\x9C", nullptr, nullptr), 0);
    SellOnce();
    const std::string unique = Status().uniqueNumber;
    Reload();
    const LBFSTRQ_PARAMS status = Status();
    EXPECT_EQ(status.receipts, 1);
    EXPECT_STREQ(status.totalizerText[0], "12.00");
    EXPECT_EQ(status.uniqueNumber, unique);
    const auto saved = CStateFile(StatePath()).Load();
    ASSERT_EQ(saved.outcome, CStateFile::LoadOutcome::kLoaded);
    EXPECT_EQ(saved.contents.state.header, "Sklep\r\"Pod %;=\" \xB3\xF3\x9C");
}

TEST_F(StateFileTest, AnUnreadableFileIsSetAsideAndReportedOnce) {
    ASSERT_TRUE(Connect());
    SellOnce();
    const std::string good = ReadFileBytes(StatePath());
    struct Case {
        const char* what;
        std::string bytes;
    };
    std::string flipped = good;
    // "receiptNumber=" is 14 characters long, so this hits the digit. receiptNumber=7 is still
    // well formed, so the syntax alone does not give the change away.
    flipped[flipped.find("receiptNumber=1") + 14] = '7';
    int clears = 0;
    for (const Case& c : {Case{"truncated", good.substr(0, good.size() / 2)}, Case{"altered", flipped},
                          Case{"empty", ""}, Case{"not ours", "\x01\x02garbage"}}) {
        SCOPED_TRACE(c.what);
        ++clears;
        // What the previous case left is deleted next, so that this one's copy is again numbered 1
        // and the notice found on the roll is its own.
        device.Port_Close();
        ::DeleteFileW((StatePath() + L".damaged-1").c_str());
        ::DeleteFileW((Folder() + L"\\Wydruk.txt").c_str());
        WriteFileBytes(StatePath(), c.bytes);
        Reload();
        EXPECT_EQ(ReadFileBytes(StatePath() + L".damaged-1"), c.bytes);
        const LBFSTRQ_PARAMS status = Status();
        EXPECT_EQ(status.receipts, 0);
        // The counter lives in the fiscal memory, which a damaged RAM leaves alone: it goes on.
        EXPECT_EQ(status.ramClears, clears);
        EXPECT_NE(Roll().find("ZEROWANIE PAMIĘCI RAM"), std::string::npos);
        // Reported once: the fresh state is readable again.
        Reload();
        EXPECT_FALSE(Exists(StatePath() + L".damaged-2"));
        EXPECT_EQ(Status().ramClears, clears);
    }
}

TEST_F(StateFileTest, ARamFileHeldBySomeoneElseIsNeitherReplacedNorCleared) {
    ASSERT_TRUE(Connect());
    SellOnce();
    const std::string good = ReadFileBytes(StatePath());
    const std::wstring elsewhere = NewFolder();
    // Opening on another folder and closing again takes the library off this folder's state, so
    // the next Open here has to go back to the file.
    device.Port_Close();
    ::SetEnvironmentVariableW(L"BRIVANT_VP_HOME", elsewhere.c_str());
    ASSERT_EQ(Open(), 0);
    device.Port_Close();
    ::SetEnvironmentVariableW(L"BRIVANT_VP_HOME", Folder().c_str());
    {
        // Another process reading it without sharing, as a backup or a virus scanner may.
        const HANDLE held = ::CreateFileW(StatePath().c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                          FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(held, INVALID_HANDLE_VALUE);
        EXPECT_EQ(Open(), -34);
        EXPECT_EQ(device.LBTRSHDR(0), -1) << "the port must stay closed";
        ::CloseHandle(held);
    }
    EXPECT_EQ(ReadFileBytes(StatePath()), good);
    ASSERT_EQ(Open(), 0);
    const LBFSTRQ_PARAMS status = Status();
    EXPECT_EQ(status.receipts, 1);
    // A file that cannot be opened for the moment must not be taken for a damaged one, which would
    // count a clear.
    EXPECT_EQ(status.ramClears, 0);
    RemoveFolder(elsewhere);
}

TEST_F(StateFileTest, AnInterruptedWriteLeavesTheOldState) {
    ASSERT_TRUE(Connect());
    SellOnce();
    // A save that died before its rename leaves only the temporary file behind.
    WriteFileBytes(StatePath() + L".new", "BrivantVirtualPrinterState 1\nreceiptNumber=");
    Reload();
    EXPECT_EQ(Status().receipts, 1);
    // This save has to get past the leftover .new file; the last check confirms that none remains.
    SellOnce();
    Reload();
    EXPECT_EQ(Status().receipts, 2);
    EXPECT_FALSE(Exists(StatePath() + L".new"));
}

TEST(StateFileFormatTest, WritesEveryKeyInItsPlaceAndReadsItBack) {
    PrinterState state = FreshPrinterState(DateTime{2026, 12, 15, 8, 30, 5});
    state.header = "Sklep;1";
    state.dayTotals[1] = *CDecimal::Parse("1.5", 2);
    state.receiptNumber = 3;
    state.memoryRecords = 2;
    state.dayOpened = DateTime{2026, 12, 15, 8, 31, 0};
    const std::string text = CStateFile::Serialize(state);
    // Amounts and rates are stored in millionths: 1.5 becomes 1500000 and 23% becomes 23000000.
    // The ; in the header is written as %3B, since a plain ; separates values, as in the rate
    // lines.
    const std::string body =
        "BrivantVirtualPrinterState 2\nfiscalMode=1\nclockOffset=0\nheader=Sklep%3B1\nrateCount=5\nrate=0;23000000\n"
        "rate=0;8000000\nrate=0;5000000\nrate=0;0\nrate=1;0\nrate=0;0\nrate=0;0\nreceiptNumber=3\ndayReceipts=0\n"
        "dayCancellations=0\ndayDatabaseChanges=0\ndayCancellationTotal=0\ndayTotal=0\ndayTotal=1500000\ndayTotal=0\n"
        "dayTotal=0\ndayTotal=0\ndayTotal=0\ndayTotal=0\ncash=0\nsalesAfterClearPending=0\nmemoryRecords=2\n"
        "dayOpened=2026 12 15 8 31 0\n";
    // Compares everything before the closing end= line, whose value is not spelled out here.
    EXPECT_EQ(text.substr(0, text.rfind("end=")), body);
    const auto read = CStateFile::Parse(text);
    ASSERT_TRUE(read);
    EXPECT_FALSE(read->olderFormat);
    EXPECT_EQ(CStateFile::Serialize(read->state), text);
}

TEST_F(StateFileTest, AStateItsReaderWouldRefuseIsNeverWritten) {
    PrinterState good = FreshPrinterState(DateTime{2026, 12, 15, 8, 30, 5});
    ASSERT_TRUE(CStateFile(StatePath()).Save(good));
    const std::string before = ReadFileBytes(StatePath());
    PrinterState below = good;
    // -10000 millionths is -0.01. The refused Save must leave the earlier file byte for byte as it
    // was and no .new file beside it.
    below.dayTotals[4] = CDecimal::FromMicro(-10000);   // a totalizer below zero
    EXPECT_FALSE(CStateFile::ReadsBack(below));
    EXPECT_FALSE(CStateFile(StatePath()).Save(below));
    EXPECT_EQ(ReadFileBytes(StatePath()), before);
    EXPECT_FALSE(Exists(StatePath() + L".new"));
}
