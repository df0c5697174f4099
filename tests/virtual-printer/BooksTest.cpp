/*
 * Checks that the virtual printer's sums of money stay exact. The first test feeds CLetterSplit
 * directly; the BooksTest ones sell through the device functions, where Sell opens a receipt, adds
 * the lines and leaves the closing to End. Totals reads the letters' sums back, and Look takes the
 * status, the summary and the fiscal memory as plain text, so a test can compare the printer
 * before and after Reload. A refused end leaves the receipt open, and the tests rely on that to
 * end it a second time.
 */
#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "values/Decimal.h"
#include "rules/LetterSplit.h"
#include "PrinterFixture.h"

namespace {

CDecimal Money(const std::string& text) { return *CDecimal::Parse(text.c_str(), 3); }

struct Line {
    // `gross` is quantity times price before the line's own discount, so a line of 5.00 with 1.00
    // off has gross "5.00" and discount "1.00".
    std::string name, quantity, price, gross;
    char letter;
    std::uint8_t discountKind = 0;   // 1: amount off
    std::string discount = "0";
};

// Everything the long status, the summary and the fiscal memory show, copied out of the library.
struct Snapshot {
    std::vector<std::string> texts;
    bool operator==(const Snapshot&) const = default;
};

// Null gets a text of its own, so a comparison tells it from an empty string, and std::string is
// not built from null.
std::string Text(const char* text) { return text == nullptr ? "<null>" : text; }

}  // namespace

class BooksTest : public PrinterFixture {
protected:
    void SetUp() override {
        PrinterFixture::SetUp();
        ASSERT_TRUE(Connect());
    }

    // Opens a receipt, sells the lines and ends it with the receipt adjustment; the end's result.
    int Sell(const std::vector<Line>& lines, std::uint8_t kind, const std::string& value, const std::string& total,
             const std::string& dsp) {
        EXPECT_EQ(device.LBTRSHDR(0), 0);
        for (const Line& l : lines) {
            LBTRSLN_PARAMS record{1, l.discountKind, l.name.c_str(), {0, l.quantity.c_str()}, l.letter, {0, l.price.c_str()},
                                  {0, l.gross.c_str()}, {0, l.discount.c_str()}};
            EXPECT_EQ(device.LBTRSLN(&record), 0) << l.name;
        }
        return End(kind, value, total, dsp);
    }
    // `total` is what the lines come to and `dsp` what is left to pay: 0.10 with kind 3 (an amount
    // off) and value 0.03 gives dsp 0.07, while kind 4 adds the value. Kind 0 means no adjustment.
    int End(std::uint8_t kind, const std::string& value, const std::string& total, const std::string& dsp) {
        LBTRXEND1_PARAMS end{};
        end.discountKind = kind;
        end.registerNo = "Kasa 1";
        end.cashier = "Kasjer 1";
        end.total = {0, total.c_str()};
        end.dsp = {0, dsp.c_str()};
        end.discountValue = {0, value.c_str()};
        return device.LBTRXEND1(&end);
    }
    std::vector<CDecimal> Totals() {
        std::array<std::uint8_t, kLBFSTRQ_ReservedSize> buffer{};
        auto* status = reinterpret_cast<LBFSTRQ_PARAMS*>(buffer.data());
        EXPECT_EQ(device.LBFSTRQ(status), 0);
        // The -1 used below fails the tests' check that no total is under zero, so an unreadable
        // text cannot pass as an amount.
        std::vector<CDecimal> totals;
        // A totalizer below zero would not read as an amount.
        for (const char* text : status->totalizerText) totals.push_back(CDecimal::Parse(text, 2).value_or(CDecimal::FromUnits(-1)));
        return totals;
    }
    static CDecimal Sum(const std::vector<CDecimal>& totals) {
        CDecimal sum;
        for (const CDecimal& t : totals) sum += t;
        return sum;
    }
    Snapshot Look() {
        Snapshot s;
        std::array<std::uint8_t, kLBFSTRQ_ReservedSize> buffer{};
        auto* status = reinterpret_cast<LBFSTRQ_PARAMS*>(buffer.data());
        EXPECT_EQ(device.LBFSTRQ(status), 0);
        for (const int n : {int{status->mode}, int{status->ramClears}, int{status->lastRecordYear}, int{status->lastRecordMonth},
                            int{status->lastRecordDay}, int{status->receipts}}) {
            s.texts.push_back(std::to_string(n));
        }
        for (int i = 0; i < 7; ++i) s.texts.push_back(Text(status->rateText[i]) + "/" + Text(status->totalizerText[i]));
        s.texts.push_back(Text(status->cash) + "/" + Text(status->uniqueNumber));
        std::array<std::uint8_t, kLBFSTRQ24_ReservedSize> summaryBuffer{};
        auto* summary = reinterpret_cast<LBFSTRQ24_PARAMS*>(summaryBuffer.data());
        EXPECT_EQ(device.LBFSTRQ24(summary), 0);
        s.texts.push_back(std::to_string(summary->fiscalizationYear) + "-" + std::to_string(summary->fiscalizationMonth) + "-" +
                          std::to_string(summary->fiscalizationDay) + " " + std::to_string(summary->dailyRecords) + " " +
                          std::to_string(summary->freeRecords));
        EXPECT_EQ(device.LBFSTRQ26(0), 0);
        // LBFSTRQ26 comes first; each LBFSTRQ27 then gives one record until type 25 marks the end.
        // The bound only keeps the loop finite if 25 does not come.
        for (int guard = 0; guard < 2100; ++guard) {
            std::array<std::uint8_t, kLBFSTRQ27_ReservedSize> recordBuffer{};
            auto* record = reinterpret_cast<LBFSTRQ27_PARAMS*>(recordBuffer.data());
            std::uint8_t type = 0;
            EXPECT_EQ(device.LBFSTRQ27(record, &type), 0);
            if (type == 25) break;
            std::string line = std::to_string(type) + " " + std::to_string(record->year) + "-" + std::to_string(record->month) + "-" +
                               std::to_string(record->day) + " " + std::to_string(record->hour) + ":" + std::to_string(record->minute) +
                               ":" + std::to_string(record->second);
            // Only daily reports (type 10) have counters and totals in their line; of other types
            // the type and the moment are compared.
            if (type == 10) {
                line += " " + std::to_string(record->receipts) + " " + std::to_string(record->cancellations) + " " +
                        Text(record->cancellationTotal);
                for (const char* total : record->totalizerText) line += " " + Text(total);
            }
            s.texts.push_back(line);
        }
        return s;
    }
};

TEST(LetterSplitTest, ThePartsAddUpExactlyAndNoLetterGoesBelowItsSale) {
    struct Case {
        const char* what;
        std::vector<const char*> totals;
        const char* adjustment;
        bool surcharge;
        int code;
        std::vector<const char*> after;
    };
    // Shares are proportional and counted in whole grosze. 0.03 off five letters of 0.02 is 0.006
    // each, so three letters give one grosz and two give none. 5.00 off 10.00 and 0.01 is 4.995005
    // and 0.004995: after 4.99 and 0.00 the missing grosz goes to the first, whose remainder is
    // larger. A surcharge of 1.00 on 1.00 and 2.00 splits as 0.33 and 0.67. 0.02 off five letters
    // of 0.01 would bring two of them to zero, which is refused.
    const Case cases[] = {
        {"remainders to the largest", {"0.02", "0.02", "0.02", "0.02", "0.02"}, "0.03", false, 0, {"0.01", "0.01", "0.01", "0.02", "0.02"}},
        {"a grosz to the larger remainder", {"10.00", "0.01"}, "5.00", false, 0, {"5.00", "0.01"}},
        {"surcharge", {"1.00", "2.00"}, "1.00", true, 0, {"1.33", "2.67"}},
        {"a letter would be emptied", {"0.01", "0.01", "0.01", "0.01", "0.01"}, "0.02", false, -31, {}},
        {"a surcharge without sales", {"0", "0"}, "1.00", true, -16, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CLetterSplit::Totals totals{};
        for (std::size_t i = 0; i < c.totals.size(); ++i) totals[i] = Money(c.totals[i]);
        CLetterSplit::Totals after{};
        const Refusal refusal = CLetterSplit::Apply(totals, Money(c.adjustment), c.surcharge, after);
        ASSERT_EQ(refusal.code, c.code);
        for (std::size_t i = 0; i < c.after.size(); ++i) EXPECT_EQ(after[i].Format(2), c.after[i]) << i;
    }
}

TEST_F(BooksTest, AReceiptDiscountIsSplitExactlyOrRefusedBeforeAnythingChanges) {
    std::vector<Line> grosze;
    for (const char letter : {'A', 'B', 'C', 'D', 'E'}) grosze.push_back({std::string("g") + letter, "1", "0.01", "0.01", letter});
    // Discounts of 0.02 and 0.03 on five letters of 0.01: each would empty a letter.
    EXPECT_EQ(Sell(grosze, 3, "0.02", "0.05", "0.03"), -31);
    // The same receipt again: the first refusal has left it open.
    EXPECT_EQ(End(3, "0.03", "0.05", "0.02"), -31);
    EXPECT_EQ(Sum(Totals()).Format(2), "0.00");
    Reload();
    EXPECT_EQ(::GetFileAttributesW((StatePath() + L".damaged-1").c_str()), INVALID_FILE_ATTRIBUTES);

    std::vector<Line> twoGrosze;
    for (const char letter : {'A', 'B', 'C', 'D', 'E'}) twoGrosze.push_back({std::string("g") + letter, "1", "0.02", "0.02", letter});
    ASSERT_EQ(Sell(twoGrosze, 3, "0.03", "0.10", "0.07"), 0);
    const auto totals = Totals();
    EXPECT_EQ(Sum(totals).Format(2), "0.07");
    for (const CDecimal& total : totals) EXPECT_GE(total, CDecimal());
    Reload();
    EXPECT_EQ(Totals(), totals);
}

TEST_F(BooksTest, ASurchargeNeedsSaleLinesToCountOn) {
    ASSERT_EQ(device.LBTRSHDR(0), 0);
    LBDEP_PARAMS deposit{{0, "1.00"}, "1", {0, "1"}};
    ASSERT_EQ(device.LBDEP_P(&deposit), 0);
    // No line was sold, so the total is 0; 6.00 is the deposit of 1.00 plus the surcharge. After
    // the refusal the same receipt ends without one, and the deposit shows in the cash but in no
    // letter.
    EXPECT_EQ(End(4, "5.00", "0", "6.00"), -16);
    EXPECT_EQ(End(0, "0", "0", "1.00"), 0);
    std::array<std::uint8_t, kLBFSTRQ_ReservedSize> buffer{};
    auto* status = reinterpret_cast<LBFSTRQ_PARAMS*>(buffer.data());
    ASSERT_EQ(device.LBFSTRQ(status), 0);
    EXPECT_STREQ(status->cash, "1.00");
    EXPECT_EQ(Sum(Totals()).Format(2), "0.00");
}

// Random valid sales, each followed by a reload: the books add up after every receipt, and the
// printer shows after a reload exactly what it showed before.
TEST_F(BooksTest, RandomSalesAddUpAndSurviveAReload) {
    const char* const quantities[] = {"1", "2", "0.5", "1.25", "3"};
    for (const unsigned seed : {7u, 1234u, 99991u}) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        const auto pick = [&](int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); };
        for (int receipt = 0; receipt < 16; ++receipt) {
            std::vector<Line> lines;
            CDecimal total;
            for (int n = pick(1, 4); n > 0; --n) {
                // 10'000 micro is 0.01, so prices run from 0.01 to 50.00.
                Line line{"towar", quantities[pick(0, 4)], CDecimal::FromMicro(pick(1, 5000) * 10'000LL).Format(2), "", static_cast<char>('A' + pick(0, 4))};
                const CDecimal gross = *Money(line.quantity).Times(Money(line.price), 2);
                line.gross = gross.Format(2);
                CDecimal value = gross;
                if (pick(0, 3) == 0 && gross > CDecimal::FromMicro(10'000)) {
                    // From 0.01 up to 0.01 less than the gross, so the line keeps a value above
                    // zero. A gross of 0.01 would give the empty range 1 to 0, which the condition
                    // above keeps out.
                    const CDecimal off = CDecimal::FromMicro(pick(1, static_cast<int>(gross.Micro() / 10'000) - 1) * 10'000LL);
                    line.discountKind = 1;
                    line.discount = off.Format(2);
                    value = gross - off;
                }
                total += value;
                lines.push_back(line);
            }
            const int kind = pick(0, 2) == 0 ? 0 : (pick(0, 1) ? 3 : 4);
            // At most half of the total: 10.00 is 10'000'000 micro, and divided by 20'000 that
            // gives 500 grosze. The max keeps the range valid for a total of 0.01, where the
            // division gives 0.
            const CDecimal adjustment = kind == 0 ? CDecimal() : CDecimal::FromMicro(pick(1, std::max<int>(1, static_cast<int>(total.Micro() / 20'000))) * 10'000LL);
            CDecimal due = kind == 4 ? total + adjustment : total - adjustment;
            // Read anew for each receipt, so what a daily report does to the totals does not enter
            // the sum checked below.
            const CDecimal before = Sum(Totals());
            int result = Sell(lines, static_cast<std::uint8_t>(kind), adjustment.Format(2), total.Format(2), due.Format(2));
            if (result == -31) {   // the discount did not fit the letters: the receipt is still open
                due = total;
                result = End(0, "0", total.Format(2), due.Format(2));
            }
            ASSERT_EQ(result, 0) << receipt;
            const auto totals = Totals();
            for (const CDecimal& t : totals) EXPECT_GE(t, CDecimal());
            EXPECT_EQ(Sum(totals), before + due) << receipt;
            // Receipts 5 and 11 are followed by a report, so later snapshots include daily reports
            // in the memory.
            if (receipt % 6 == 5) {
                LBDAYREP_PARAMS report{0, 0, 0, 0, "Nr1", "Kasjer1"};
                ASSERT_EQ(device.LBDAYREP(&report), 0);
            }
            const Snapshot shown = Look();
            Reload();
            ASSERT_EQ(Look(), shown) << receipt;
        }
    }
}
