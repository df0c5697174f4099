/*
 * Calls the printer library through its bound functions and checks the codes and records it
 * answers with: on a closed port, on matching and other settings, and with faults switched on in
 * the ini. The library starts each test freshly loaded on an empty folder with its port closed, so
 * a test that needs the printer to answer opens the port itself. Settings go through Configure
 * before that opening. The last tests compare the error box's wording with a bare code and with
 * refusals provoked just before.
 */
#include <functional>

#include "PrinterFixture.h"

using PortTest = PrinterFixture;

TEST_F(PortTest, AnswersAtCom1With9600AndWritesItsIniWithDefaults) {
    EXPECT_TRUE(Connect());
    const std::wstring ini = Folder() + L"\\BrivantServiceLibrary.ini";
    wchar_t text[64] = L"";
    ::GetPrivateProfileStringW(L"VirtualPrinter", L"Port", L"", text, 64, ini.c_str());
    EXPECT_STREQ(text, L"COM1");
    ::GetPrivateProfileStringW(L"VirtualPrinter", L"BaudRate", L"", text, 64, ini.c_str());
    EXPECT_STREQ(text, L"9600");
    ::GetPrivateProfileStringW(L"VirtualPrinter", L"CommandSet", L"", text, 64, ini.c_str());
    EXPECT_STREQ(text, L"current");
    ::GetPrivateProfileStringW(L"Faults", L"PaperOut", L"", text, 64, ini.c_str());
    EXPECT_STREQ(text, L"0");
}

TEST_F(PortTest, TheStartUpSeesTheConfiguredPortFaultsAndCommandSet) {
    struct Case {
        const char* what;
        const wchar_t* key;   // in [VirtualPrinter] unless it names a fault
        const wchar_t* value;
        const char* port;
        int baud;
        // The expected results in the order the calls are made below. All are return codes except
        // statusWord, which is the field read from the status record.
        int open, status, statusWord, lbserm, lbfstrq, olderStatus;
    };
    // LPT1 is refused at opening (-2), so the later calls answer -1, as on a port never opened.
    // COM2 does open (0), and the silence shows only at the first status call (-3). With the older
    // command set only LBFSTRQ changes, to -4, while O_LBFSTRQ still answers 0.
    const Case cases[] = {
        {"defaults", nullptr, nullptr, "COM1", 9600, 0, 0, 0, 0, 0, 0},
        {"another port opens but nobody answers", nullptr, nullptr, "COM2", 9600, 0, -3, 0, -3, -3, -3},
        {"another baud rate", nullptr, nullptr, "COM1", 4800, 0, -3, 0, -3, -3, -3},
        {"not a serial port", nullptr, nullptr, "LPT1", 9600, -2, -1, 0, -1, -1, -1},
        {"configured elsewhere", L"Port", L"COM3", "COM3", 9600, 0, 0, 0, 0, 0, 0},
        {"older command set", L"CommandSet", L"older", "COM1", 9600, 0, 0, 0, 0, -4, 0},
        {"fault: no answer", L"NoAnswer", L"1", "COM1", 9600, 0, -3, 0, -3, -3, -3},
        {"fault: LBSERM answers -25", L"LbsermMinus25", L"1", "COM1", 9600, 0, 0, 0, -25, 0, 0},
        {"fault: paper out", L"PaperOut", L"1", "COM1", 9600, 0, 0, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder and a new load for each row, or the ini written for one row would still
        // apply to the next. The framework's own SetUp and TearDown surround the test, so the
        // pairs stay matched.
        TearDown();
        SetUp();
        // A failed ASSERT inside SetUp only returns from SetUp. Without this check the row would
        // go on to call functions that may not be bound.
        ASSERT_FALSE(HasFatalFailure());
        if (c.key) {
            // These three keys belong to [Faults] and the others to [VirtualPrinter]. A row with
            // another fault has to be named here too, or its key is written to the wrong section.
            const bool fault = std::wstring(c.key) == L"NoAnswer" || std::wstring(c.key) == L"LbsermMinus25" ||
                               std::wstring(c.key) == L"PaperOut";
            Configure(fault ? L"Faults" : L"VirtualPrinter", c.key, c.value);
        }
        device.Port_Close();
        EXPECT_EQ(device.Port_Open(c.port, c.baud), c.open);
        // Zeroed, so that rows whose status call fails can expect a status word of 0.
        GetStatus_CashRegister_PARAMS status{};
        EXPECT_EQ(device.GetStatus_CashRegister(&status), c.status);
        EXPECT_EQ(status.statusWord, static_cast<std::uint32_t>(c.statusWord));
        EXPECT_EQ(device.LBSERM(3), c.lbserm);
        std::array<std::uint8_t, kLBFSTRQ_ReservedSize> buffer{};
        EXPECT_EQ(device.LBFSTRQ(reinterpret_cast<LBFSTRQ_PARAMS*>(buffer.data())), c.lbfstrq);
        std::uint8_t flag = 0;
        O_LBFSTRQ_PARAMS older{};
        EXPECT_EQ(device.O_LBFSTRQ(&flag, &older), c.olderStatus);
    }
}

TEST_F(PortTest, NothingReachesThePrinterBeforeThePortIsOpen) {
    LBSENDCK_PARAMS clock{};
    EXPECT_EQ(device.LBSENDCK(&clock), -1);
    EXPECT_EQ(device.LBTRSHDR(0), -1);
    ASSERT_EQ(Open(), 0);
    // The same call on the same record now answers 0, so the -1 came from the closed port and not
    // from the arguments. Closing the port brings the -1 back.
    EXPECT_EQ(device.LBSENDCK(&clock), 0);
    device.Port_Close();
    EXPECT_EQ(device.LBSENDCK(&clock), -1);
}

TEST_F(PortTest, PaperOutStopsWhatPrintsButNotWhatOnlyReads) {
    Configure(L"Faults", L"PaperOut", L"1");
    ASSERT_EQ(Open(), 0);
    EXPECT_EQ(device.LBTRSHDR(0), -8);
    LBDAYREP_PARAMS report{0, 0, 0, 0, "Nr1", "Kasjer1"};
    EXPECT_EQ(device.LBDAYREP(&report), -8);
    LBSENDCK_PARAMS clock{};
    // With the paper still out, reading the clock and setting the header both answer 0, because
    // neither prints.
    EXPECT_EQ(device.LBSENDCK(&clock), 0);
    EXPECT_EQ(device.LBSETHDR("Sklep", nullptr, nullptr), 0);
}

TEST_F(PortTest, TheClockAndTheLongStatusDescribeThePrinter) {
    ASSERT_EQ(Open(), 0);
    LBSENDCK_PARAMS clock{};
    ASSERT_EQ(device.LBSENDCK(&clock), 0);
    SYSTEMTIME now{};
    ::GetLocalTime(&now);
    // The printer gives the year in two digits: 2026 becomes 26.
    EXPECT_EQ(clock.year, now.wYear % 100);
    EXPECT_EQ(clock.month, now.wMonth);
    EXPECT_EQ(clock.day, now.wDay);

    std::array<std::uint8_t, kLBFSTRQ_ReservedSize> buffer;
    // A filler other than zero, since zeros written past the record would not show in a zeroed
    // buffer.
    buffer.fill(0xCD);
    auto* status = reinterpret_cast<LBFSTRQ_PARAMS*>(buffer.data());
    // An open receipt is what makes transactionActive 1 in the status read next.
    ASSERT_EQ(device.LBTRSHDR(0), 0);
    ASSERT_EQ(device.LBFSTRQ(status), 0);
    EXPECT_EQ(status->mode, 1);
    EXPECT_EQ(status->transactionActive, 1);
    EXPECT_EQ(status->prevSeqError, 0);
    EXPECT_STREQ(status->rateText[0], "23.00");
    EXPECT_STREQ(status->rateText[4], "ZW");
    EXPECT_STREQ(status->rateText[5], "--");
    EXPECT_STREQ(status->totalizerText[0], "0.00");
    EXPECT_EQ(std::string(status->uniqueNumber).substr(0, 3), "BVP");
    EXPECT_EQ(buffer[sizeof(LBFSTRQ_PARAMS)], 0xCD);   // nothing written past the record

    // A second header while the first receipt is open is refused with -11, and the next long
    // status reports it: prevSeqError goes from 0 to 1.
    EXPECT_EQ(device.LBTRSHDR(0), -11);
    ASSERT_EQ(device.LBFSTRQ(status), 0);
    EXPECT_EQ(status->prevSeqError, 1);
}

TEST_F(PortTest, TheNamesTheProgramNeverCallsAnswerNotSupported) {
    // With the port open, the -4 below cannot be confused with the -1 of a closed port.
    ASSERT_EQ(Open(), 0);
    const device::UncalledFn uncalled[] = {
        device.Port_SetBaudRate, device.Port_LoggingStop, device.GetDeviceError, device.Send_ACK, device.Send_NACK,
        device.GetStatus_Printer, device.LBSETCK, device.LBDSP, device.LBFEED, device.LBTRFORMPLAT, device.LBTRSCARD,
        device.LBSTOCARD, device.LBINCCSH, device.LBDECCSH, device.LBCSHSTS, device.LBLOGIN, device.LBLOGOUT,
        device.LBDBREPRS, device.LBERNRQ, device.LBIDRQ, device.LBSNDMD, device.LBCASREP};
    // Guards the list itself: a function dropped from it would otherwise go unchecked without a
    // failure.
    ASSERT_EQ(std::size(uncalled), 22u);
    for (const auto function : uncalled) EXPECT_EQ(function(), -4);
}


TEST_F(PortTest, ErrorMessageShowsTheTitleAndTheCodesTextOverTheActiveWindow) {
    const HWND owner = ::CreateWindowExW(0, L"STATIC", L"owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100, nullptr,
                                         nullptr, nullptr, nullptr);
    ::SetActiveWindow(owner);
    // No call was refused before this one, so the text is the plain one for the code, without the
    // amounts that the next test finds in it.
    const ShownBox shown = ShowErrorMessage("LBTRSLN !", -10, owner);
    ::DestroyWindow(owner);
    EXPECT_EQ(shown.caption, L"LBTRSLN !");
    EXPECT_EQ(shown.text, L"Brak otwartej transakcji (kod -10)");
    EXPECT_TRUE(shown.owned);
}

TEST_F(PortTest, ARefusedAmountNamesTheFieldAndWhatThePrinterExpected) {
    ASSERT_TRUE(Connect());
    struct Case {
        const char* what;
        // Gets a valid line and end and spoils one field, so the refusal can only come from that
        // field.
        std::function<int(DefaultLine&, DefaultEnd&)> refuse;   // returns the code it got
        std::wstring text;
    };
    // The default line comes to 12.00. The first row sends it unchanged and then a total of "11",
    // which the box shows as 11.00 beside the 12.00 of the lines. The price and gross rows are
    // already refused at the line, so they never reach the end of the receipt.
    const Case cases[] = {
        {"total", [&](auto& l, auto& e) { device.LBTRSLN(&l.record); e.record.total.text = "11"; return device.LBTRXEND1(&e.record); },
         L"Total różny od sumy pozycji: pozycje 12.00, podano 11.00 (kod -17)"},
        {"DSP", [&](auto& l, auto& e) { device.LBTRSLN(&l.record); e.record.dsp.text = "13"; return device.LBTRXEND1(&e.record); },
         L"Kwota DSP różna od należności: należność 12.00, podano 13.00 (kod -20)"},
        {"price", [&](auto& l, auto&) { l.record.price.text = "abc"; return device.LBTRSLN(&l.record); },
         L"Niepoprawna kwota lub ilość: Cena \"abc\", oczekiwano cyfr z kropką i do 2 miejsc po kropce (kod -7)"},
        {"gross", [&](auto& l, auto&) { l.record.gross.text = "13"; return device.LBTRSLN(&l.record); },
         L"Wartość brutto różna od iloczynu ilości i ceny: Brutto 13.00, oczekiwano 12.00 (kod -15)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cancels the receipt the previous row left open, as LBTRSHDR would otherwise answer -11.
        // The first row has nothing to cancel, so the result is not checked.
        device.LBTREXITCAN("", "");
        ASSERT_EQ(device.LBTRSHDR(0), 0);
        DefaultLine line;
        DefaultEnd end;
        const int code = c.refuse(line, end);
        // Only the code is passed in, so the field name and amounts in the text come from what the
        // library kept of the refusal just made.
        EXPECT_EQ(ShowErrorMessage("!", code).text, c.text);
    }
}
