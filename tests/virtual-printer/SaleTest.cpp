/*
 * Runs whole receipts through the printer library's functions and checks both the return codes and
 * the text on the roll. A sale goes through LBTRSHDR, then LBTRSLN for its lines, then LBTRXEND1
 * with totals and payments; the printer keeps state between these calls, so their order matters.
 * The default records describe one consistent sale of 12.00, and the table tests alter a few
 * fields of fresh copies to provoke a given code or printed line.
 */
#include <functional>

#include "PrinterFixture.h"

namespace {

// The roll's lines hold a label on the left and an amount on the right; compare them without the padding.
bool RollHas(const std::string& roll, const std::string& left, const std::string& right) {
    // Tries the places where the label occurs until one has a line ending exactly with the amount,
    // so trailing spaces and the rate letter count. Text before the label is ignored.
    std::size_t at = 0;
    while ((at = roll.find(left, at)) != std::string::npos) {
        const std::size_t end = roll.find("\r\n", at);
        const std::string line = roll.substr(at, end - at);
        // The length test comes first because the subtraction is unsigned and would wrap for a
        // line shorter than the amount.
        if (line.size() >= right.size() && line.compare(line.size() - right.size(), right.size(), right) == 0) return true;
        // If no line break follows, end is npos: substr has taken the rest of the roll and the
        // next find fails, which ends the loop.
        at = end;
    }
    return false;
}

}  // namespace

class SaleTest : public PrinterFixture {
protected:
    void SetUp() override {
        PrinterFixture::SetUp();
        ASSERT_TRUE(Connect());
    }
    // GoogleTest builds a new fixture for each test, so a test may alter these records without
    // affecting the next.
    DefaultLine line;
    DefaultEnd end;
};

TEST_F(SaleTest, TheDefaultsOfTheDialogsMakeOneSaleAndPrintIt) {
    ASSERT_EQ(device.LBTRSHDR(0), 0);
    ASSERT_EQ(device.LBTRSLN(&line.record), 0);
    ASSERT_EQ(device.LBTRXEND1(&end.record), 0);

    const std::string roll = Roll();
    EXPECT_NE(roll.find("PARAGON FISKALNY"), std::string::npos);
    EXPECT_NE(roll.find("towar1\r\n"), std::string::npos);
    // The default line is 10 pieces at 1.20, and the payments below, 10.00 and 2.00, cover its
    // 12.00 exactly.
    EXPECT_TRUE(RollHas(roll, "  10 x 1.20", "12.00 A"));
    EXPECT_TRUE(RollHas(roll, "Sprzedaż opodatkowana A", "12.00"));
    EXPECT_TRUE(RollHas(roll, "PTU A 23%", "2.24"));   // 12 * 23 / 123
    EXPECT_TRUE(RollHas(roll, "SUMA PLN", "12.00"));
    EXPECT_TRUE(RollHas(roll, "Karta visa", "10.00"));
    EXPECT_TRUE(RollHas(roll, "Czek czek", "2.00"));
    EXPECT_NE(roll.find("Nr systemowy: nr1"), std::string::npos);
    EXPECT_NE(roll.find("Kasa 1  Kasjer 1"), std::string::npos);
    for (std::size_t at = 0, next; (next = roll.find("\r\n", at)) != std::string::npos; at = next + 2) {
        // The limit of 40 is in characters, but the roll is UTF-8, where a Polish letter takes two
        // bytes: "Sprzedaż opodatkowana A" is 23 characters in 24 bytes. So each line is widened
        // before it is measured.
        const std::wstring lineText = [&] {
            const std::string bytes = roll.substr(at, next - at);
            std::wstring wide(bytes.size(), L'\0');
            // One wide character per byte is enough room, and the returned count trims the rest.
            // For an empty line the call returns 0 and the string stays empty.
            wide.resize(static_cast<std::size_t>(::MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()), wide.data(), static_cast<int>(wide.size()))));
            return wide;
        }();
        EXPECT_LE(lineText.size(), 40u) << roll.substr(at, next - at);
    }

    // The receipt is closed: the next one starts afresh.
    EXPECT_EQ(device.LBTRSLN(&line.record), -10);
    EXPECT_EQ(device.LBTRSHDR(0), 0);
}

TEST_F(SaleTest, OnTheOlderCommandSetTheDefaultSaleIsPaidInCash) {
    Configure(L"VirtualPrinter", L"CommandSet", L"older");
    device.Port_Close();
    ASSERT_EQ(Open(), 0);
    DefaultOlderEnd older;
    ASSERT_EQ(device.LBTRSHDR(0), 0);
    // The refusal leaves the receipt open, so O_LBTRSLN can add the same line to it.
    EXPECT_EQ(device.LBTRSLN(&line.record), -4);   // the current command is unknown there
    ASSERT_EQ(device.O_LBTRSLN(&line.record), 0);
    ASSERT_EQ(device.O_LBTRXEND(&older.record), 0);
    EXPECT_TRUE(RollHas(Roll(), "Gotówka", "12.00"));
    EXPECT_NE(Roll().find("Kod: 12A"), std::string::npos);
}

TEST_F(SaleTest, RefusesWhatAPrinterRefuses) {
    struct Case {
        const char* what;
        std::function<void(DefaultLine&, DefaultEnd&)> change;   // applied to fresh default records
        bool openFirst;   // a receipt is opened before the line
        bool addLine;
        int lineResult;
        int endResult;
    };
    // A refused line is not added, so the end then gives -22, as for a receipt without lines. A
    // 10% discount leaves 12.00 - 1.20 = 10.80, so a total still at 12.00 gives -17. Payment forms
    // of 10 + 3 exceed 12 and give -18, as does 10 + 1 with 0.50 in cash for the missing 1.00.
    // With 10 + 2 nothing is left to pay, so 5 in cash calls for 5 back, not 2.
    const Case cases[] = {
        {"line without a receipt", [](auto&, auto&) {}, false, true, -10, -10},
        {"quantity with a comma", [](auto& l, auto&) { l.record.quantity.text = "1,5"; }, true, true, -7, -22},
        {"price of letters", [](auto& l, auto&) { l.record.price.text = "abc"; }, true, true, -7, -22},
        {"empty price", [](auto& l, auto&) { l.record.price.text = ""; }, true, true, -7, -22},
        {"gross not quantity times price", [](auto& l, auto&) { l.record.gross.text = "13"; }, true, true, -15, -22},
        {"rate letter not in use", [](auto& l, auto&) { l.record.ptu = 'F'; }, true, true, -14, -22},
        {"rate letter outside A to G", [](auto& l, auto&) { l.record.ptu = 'Z'; }, true, true, -14, -22},
        {"discount swallowing the line", [](auto& l, auto&) { l.record.discountKind = 1; l.record.discountValue.text = "12"; }, true, true, -16, -22},
        {"total not the sum of the lines", [](auto&, auto& e) { e.record.total.text = "11"; }, true, true, 0, -17},
        {"total before the line's discount",
         [](auto& l, auto& e) { l.record.discountKind = 2; l.record.discountValue.text = "10"; e.record.dsp.text = "10.80"; },
         true, true, 0, -17},
        {"DSP not the amount due", [](auto&, auto& e) { e.record.dsp.text = "13"; }, true, true, 0, -20},
        {"payment forms above the amount due", [](auto&, auto& e) { e.amounts[1].text = "3"; }, true, true, 0, -18},
        {"cash paid below the rest", [](auto&, auto& e) { e.amounts[1].text = "1"; e.record.hasPaid = 1; e.record.paid.text = "0.50"; }, true, true, 0, -18},
        {"wrong change", [](auto&, auto& e) { e.record.hasPaid = 1; e.record.paid.text = "5"; e.record.hasChange = 1; e.record.change.text = "2"; }, true, true, 0, -19},
        {"payment kind unknown", [](auto&, auto& e) { e.kinds[0] = 9; }, true, true, 0, -6},
        {"receipt without lines", [](auto&, auto&) {}, true, false, 0, -22},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A refused end leaves its receipt open, and LBTRSHDR would then answer -11. The result is
        // ignored because the first pass has no receipt to cancel.
        device.LBTREXITCAN("", "");
        DefaultLine l;
        DefaultEnd e;
        c.change(l, e);
        if (c.openFirst) {
            ASSERT_EQ(device.LBTRSHDR(0), 0);
        }
        if (c.addLine) {
            EXPECT_EQ(device.LBTRSLN(&l.record), c.lineResult);
        }
        EXPECT_EQ(device.LBTRXEND1(&e.record), c.endResult);
    }
}

TEST_F(SaleTest, AcceptsDiscountsChangeAndCashThatAddUp) {
    struct Case {
        const char* what;
        std::function<void(DefaultLine&, DefaultEnd&)> change;
        const char* rollLeft;
        // Must match the very end of the line: "-1.20  " has two spaces where a sale line has a
        // space and its rate letter.
        const char* rollRight;
    };
    const Case cases[] = {
        {"line discount of 10%", [](auto& l, auto& e) { l.record.discountKind = 2; l.record.discountValue.text = "10";
                                                        // 10% of 12.00 is 1.20, so total and DSP both become
                                                        // 10.80, paid as 10.00 + 0.80.
                                                        e.record.total.text = "10.80"; e.record.dsp.text = "10.80"; e.amounts[1].text = "0.80"; },
         "  Rabat 10%", "-1.20  "},
        {"receipt surcharge of 1.50", [](auto&, auto& e) { e.record.discountKind = 4; e.record.discountValue.text = "1.50";
                                                           // The surcharge raises DSP to 13.50 while the total
                                                           // stays the sum of the lines, 12.00. The single
                                                           // payment form of 10.00 leaves 3.50 for cash.
                                                           e.record.dsp.text = "13.50"; e.record.paymentCount = 1; },
         "Dopłata", "1.50"},
        {"cash with change", [](auto&, auto& e) { e.record.paymentCount = 1; e.record.hasPaid = 1; e.record.paid.text = "5";
                                                  // The 10.00 already paid leaves 2.00 of the 12.00,
                                                  // so 5 in cash gives 3.00 back.
                                                  e.record.hasChange = 1; e.record.change.text = "3"; },
         "Reszta", "3.00"},
        {"deposit taken with the end", [](auto&, auto& e) {
             // Static, because the record holds pointers to these arrays and LBTRXEND1 reads them
             // after the lambda has returned.
             static const char* numbers[] = {"7"};
             static const LB_VALUE quantities[] = {{0, "2"}};
             static const LB_VALUE amounts[] = {{0, "5.00"}};
             e.record.depositTakenCount = 1;
             e.record.depositTakenNumbers = numbers;
             e.record.depositTakenQuantities = quantities;
             e.record.depositTakenAmounts = amounts;
             // 12.00 + 5.00: the deposit amount counts for the whole entry and is not multiplied
             // by its quantity of 2.
             e.record.dsp.text = "17";
         },
         "Kaucja pobrana nr 7", "5.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DefaultLine l;
        DefaultEnd e;
        c.change(l, e);
        ASSERT_EQ(device.LBTRSHDR(0), 0);
        ASSERT_EQ(device.LBTRSLN(&l.record), 0);
        ASSERT_EQ(device.LBTRXEND1(&e.record), 0);
        EXPECT_TRUE(RollHas(Roll(), c.rollLeft, c.rollRight)) << Roll();
    }
}

TEST_F(SaleTest, KeepsTheStateRulesOfAReceipt) {
    ASSERT_EQ(device.LBTRSHDR(1), 0);
    EXPECT_EQ(device.LBTRSHDR(0), -11);                     // a second start
    ASSERT_EQ(device.LBTRSLN(&line.record), 0);
    EXPECT_EQ(device.LBTRSLN(&line.record), -13);           // more lines than declared
    LBDAYREP_PARAMS report{0, 0, 0, 0, "Nr1", "Kasjer1"};
    EXPECT_EQ(device.LBDAYREP(&report), -12);               // no report during a receipt
    // Two rates, with the count of 2 in ptu, leave A and B in use.
    LB_VALUE rates[7] = {{0, "23"}, {0, "8"}};
    LBSETPTU_PARAMS ptu{2, 0, 0, 0, 0, rates, "kas1", "kasjer2"};
    EXPECT_EQ(device.LBSETPTU(&ptu), -12);                  // no rate change either
    EXPECT_EQ(device.LBSETHDR("Nowy", nullptr, nullptr), -12);
    EXPECT_EQ(device.LBTREXITCAN("Kasa 1", "Kasjer 1"), 0);
    EXPECT_EQ(device.LBTREXITCAN("Kasa 1", "Kasjer 1"), -10);
    EXPECT_NE(Roll().find("PARAGON ANULOWANY"), std::string::npos);

    // After the day's sales, the rates change only after the daily report.
    ASSERT_EQ(device.LBTRSHDR(0), 0);
    ASSERT_EQ(device.LBTRSLN(&line.record), 0);
    ASSERT_EQ(device.LBTRXEND1(&end.record), 0);
    // Not -12 this time: the receipt is closed, but its sale belongs to a day that LBDAYREP has
    // not yet ended.
    EXPECT_EQ(device.LBSETPTU(&ptu), -24);
    ASSERT_EQ(device.LBDAYREP(&report), 0);
    EXPECT_EQ(device.LBSETPTU(&ptu), 0);
    line.record.ptu = 'C';
    ASSERT_EQ(device.LBTRSHDR(0), 0);
    EXPECT_EQ(device.LBTRSLN(&line.record), -14);           // C went out of use with the new count
}

TEST_F(SaleTest, DepositsAddToTheAmountDueAndAStornoTakesOnlyWhatWasTaken) {
    LBDEP_PARAMS deposit{{0, "5.00"}, "1", {0, "1"}};
    EXPECT_EQ(device.LBDEP_P(&deposit), -10);
    ASSERT_EQ(device.LBTRSHDR(0), 0);
    ASSERT_EQ(device.LBTRSLN(&line.record), 0);
    ASSERT_EQ(device.LBDEP_P(&deposit), 0);
    LBDEP_PARAMS tooMuch{{0, "6"}, nullptr, {0, nullptr}};
    EXPECT_EQ(device.LBDEPSTR_P(&tooMuch), -21);
    LBDEP_PARAMS empty{{0, ""}, "1", {0, "1"}};
    EXPECT_EQ(device.LBDEP_M(&empty), -7);                   // the dialog's first send: no amount yet
    EXPECT_EQ(device.LBTRXEND1(&end.record), -20);            // DSP must include the deposit
    // The refused end left the receipt open, so it can be sent again: 12.00 of goods + 5.00 of
    // deposit = 17, paid as 10 + 7.
    end.record.dsp.text = "17";
    end.amounts[1].text = "7";
    EXPECT_EQ(device.LBTRXEND1(&end.record), 0);
}

TEST_F(SaleTest, TheSampleShiftReportPrintsAndItsSumsMustMatchTheLists) {
    std::uint8_t kinds[] = {1, 2};
    const char* paymentNames[] = {"Karta1", "Czek1"};
    const char* takenNames[] = {"Kaucja pobr. 1", "Kaucja pobr. 2", "Kaucja pobr. 3"};
    const char* returnedNames[] = {"Kaucja zwr. 1", "Kaucja zwr. 2"};
    LB_VALUE paymentAmounts[] = {{0, "3.14"}, {0, "6.67"}};
    LB_VALUE takenAmounts[] = {{0, "1"}, {0, "2"}, {0, "3"}};
    LB_VALUE returnedAmounts[] = {{0, "2"}, {0, "3"}};
    // The sums must equal their lists: 1 + 2 + 3 = 6 taken and 2 + 3 = 5 returned. The record
    // points to the local arrays above, so they must outlive both calls.
    LBCSHREP2_PARAMS report{3, 2, 2, 1, kinds, "Zmiana 1", "Kasa 1", "Kasjer 1", "02:03:04 08:01", "02:03:04 17:00",
                            paymentNames, takenNames, returnedNames, {0, "567.89"}, {0, "345.67"}, {0, "543.21"},
                            {0, "234.56"}, {0, "123.45"}, paymentAmounts, {0, "6"}, takenAmounts, {0, "5"},
                            returnedAmounts, {0, "12.3"}, 777, 13, 14};
    ASSERT_EQ(device.LBCSHREP2(&report), 0);
    EXPECT_NE(Roll().find("RAPORT ZMIANOWY"), std::string::npos);
    EXPECT_TRUE(RollHas(Roll(), "  Kaucja zwr. 2", "3.00"));
    EXPECT_TRUE(RollHas(Roll(), "Liczba paragonów", "777"));
    report.depositTakenSum.text = "7";
    EXPECT_EQ(device.LBCSHREP2(&report), -21);
}
