/*
 * Turns the cash register's results into lines of text on the one roll that `m_roll` refers to. A
 * receipt is printed in parts: ReceiptStart puts out its head, Line and Deposit add to it as the
 * sale goes on, and Receipt or Cancelled closes it, so these have to be called in that order. A
 * report is laid out by a single call, from Header through its figures to the end rule. Header,
 * DailyRecordSums and SignedEnd are shared parts, and of these SignedEnd alone feeds. The public
 * methods all finish with a feed, so no lines are left waiting for the next printout.
 */
#include "printouts/Printouts.h"
#include "values/Widen.h"
#include "device/RateLetters.h"

namespace {

std::wstring Amount(CDecimal value) { return Widen(value.Format(2)); }
// The sign is put on as text, so callers pass the size of the deduction: 5.00 comes out as -5.00.
std::wstring Minus(CDecimal value) { return L"-" + Amount(value); }
// The index isn't checked: it must be at least 0 and below kRateLetters. The loops keep to that,
// and Line relies on the sale line's own letter index.
wchar_t Letter(int index) { return static_cast<wchar_t>(device::kRateLetters[index]); }

}  // namespace

// Splits the header text at either CR or LF and skips the empty pieces, so a CR LF pair works as
// one break: "A\r\nB" gives A, an empty piece between the two characters, then B. Blank lines
// inside the header are dropped for the same reason.
void CPrintouts::Header(const wchar_t* title, const PrinterState& state, const DateTime& now) {
    const std::wstring header = state.HeaderText();
    std::size_t start = 0;
    // `start` may equal the size, when the header is empty or ends with a break. substr accepts
    // that position and returns an empty piece, which isn't printed.
    while (start <= header.size()) {
        const std::size_t end = header.find_first_of(L"\r\n", start);
        const std::wstring line = header.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start);
        if (!line.empty()) m_roll.Center(line);
        if (end == std::wstring::npos) break;
        start = end + 1;
    }
    m_roll.Rule();
    // The number is one above the state's receiptNumber: with 41 in the state, "nr 42" is printed.
    // Reports that use this header show it too.
    m_roll.LeftRight(Widen(now.Text().substr(0, 16)), L"nr " + std::to_wstring(state.receiptNumber + 1));
    // Outside fiscal mode every printout that starts with this header is marked as training.
    if (!state.fiscalMode) m_roll.Center(L"TRYB SZKOLENIOWY");
    m_roll.Center(title);
    m_roll.Rule();
}

// A report ends with the register and the cashier that asked for it.
void CPrintouts::SignedEnd(const std::wstring& registerNo, const std::wstring& cashier) {
    // Feeds the roll, so it must be the last call of a report; lines added after it would belong
    // to the next feed.
    m_roll.LeftRight(registerNo, cashier);
    m_roll.Rule(L'=');
    m_roll.Line(L"");
    m_roll.Feed();
}

// The head is fed at once, before there are any sale lines. Receipt doesn't lay it out again.
void CPrintouts::ReceiptStart(const PrinterState& state, const DateTime& now) {
    Header(L"PARAGON FISKALNY", state, now);
    m_roll.Feed();
}

void CPrintouts::Line(const SaleLine& line) {
    m_roll.Line(line.name);
    // The gross amount is followed by a space and the rate letter, which ties the line to the PTU
    // totals at the receipt's end.
    m_roll.LeftRight(L"  " + Widen(line.quantity.FormatShort() + " x " + line.price.Format(2)),
                     Amount(line.gross) + L" " + Letter(line.letter));
    if (!line.adjustment.IsZero()) {
        // The two trailing spaces stand in for the space and letter after the gross above, so both
        // amounts end in the same column.
        m_roll.LeftRight(L"  " + line.adjustmentLabel, (line.surcharge ? Amount(line.adjustment) : Minus(line.adjustment)) + L"  ");
    }
    m_roll.Feed();
}

void CPrintouts::Deposit(const DepositLine& deposit) {
    std::wstring label = deposit.storno ? L"Storno kaucji " : L"Kaucja ";
    label += deposit.returned ? L"zwrócona" : L"pobrana";
    if (!deposit.number.empty()) label += L" nr " + deposit.number;
    // A cancellation turns the sign round. A deposit taken is positive and one returned negative;
    // cancelling a taken one gives a minus, and cancelling a returned one gives a plus.
    const bool negative = deposit.returned != deposit.storno;
    m_roll.LeftRight(label, negative ? Minus(deposit.amount) : Amount(deposit.amount));
    if (!deposit.quantity.empty()) m_roll.Line(L"  ilość " + deposit.quantity);
    m_roll.Feed();
}

// Has no header of its own, because it continues a receipt whose head ReceiptStart has already
// fed. The register and cashier are printed just for the command that carries them.
void CPrintouts::Cancelled(CDecimal value, const CancelRequest& request) {
    m_roll.Rule();
    m_roll.Center(L"PARAGON ANULOWANY");
    m_roll.LeftRight(L"Wartość anulowana", Amount(value));
    if (request.withTexts) m_roll.LeftRight(request.registerNo, request.cashier);
    m_roll.Rule(L'=');
    m_roll.Line(L"");
    m_roll.Feed();
}

// Lays out the closing part, below the lines already fed. `closed.request` is followed without a
// check, so it must point to a request that lives until this returns.
void CPrintouts::Receipt(const ClosedReceipt& closed, const PrinterState& state, const DateTime& now) {
    const Settlement& s = closed.settlement;
    const EndRequest& request = *closed.request;
    m_roll.Rule();
    // Without a discount or surcharge the total of the lines would equal SUMA PLN below, so both
    // rows are left out.
    if (!s.adjustment.IsZero()) {
        m_roll.LeftRight(L"Suma pozycji", Amount(s.linesTotal));
        m_roll.LeftRight(s.adjustmentLabel, s.surcharge ? Amount(s.adjustment) : Minus(s.adjustment));
    }
    // Gathers the VAT of the taxed letters. Exempt letters leave the loop before adding to it, so
    // a wholly exempt receipt still prints SUMA PTU, as 0.00.
    CDecimal vatSum;
    for (int i = 0; i < kRateLetters; ++i) {
        const CDecimal total = s.letterTotals[static_cast<std::size_t>(i)];
        // Letters with nothing sold are left out here, while the daily report lists them with
        // zeros.
        if (total.IsZero()) continue;
        const VatRate& rate = state.rates[static_cast<std::size_t>(i)];
        if (rate.exempt) {
            m_roll.LeftRight(std::wstring(L"Sprzedaż zwolniona ") + Letter(i), Amount(total));
            continue;
        }
        const CDecimal vat = total.VatIncluded(rate.percent);
        vatSum += vat;
        m_roll.LeftRight(std::wstring(L"Sprzedaż opodatkowana ") + Letter(i), Amount(total));
        m_roll.LeftRight(std::wstring(L"PTU ") + Letter(i) + L" " + Widen(rate.percent.FormatShort()) + L"%", Amount(vat));
    }
    m_roll.LeftRight(L"SUMA PTU", Amount(vatSum));
    m_roll.LeftRight(L"SUMA PLN", Amount(s.afterAdjustment));
    for (const DepositLine& deposit : request.input.deposits) {
        std::wstring label = deposit.returned ? L"Kaucja zwrócona" : L"Kaucja pobrana";
        if (!deposit.number.empty()) label += L" nr " + deposit.number;
        m_roll.LeftRight(label, deposit.returned ? Minus(deposit.amount) : Amount(deposit.amount));
    }
    if (!s.depositsTaken.IsZero()) m_roll.LeftRight(L"Kaucje pobrane", Amount(s.depositsTaken));
    if (!s.depositsReturned.IsZero()) m_roll.LeftRight(L"Kaucje zwrócone", Minus(s.depositsReturned));
    m_roll.LeftRight(L"DO ZAPŁATY", Amount(s.due));
    for (const Payment& payment : request.input.payments) m_roll.LeftRight(payment.label, Amount(payment.amount));
    // With no payment forms listed the cash row is printed even at 0.00, so a receipt always shows
    // at least one way of paying.
    if (!s.paidCash.IsZero() || request.input.payments.empty()) m_roll.LeftRight(L"Gotówka", Amount(s.paidCash));
    // Change that the request stated is printed even when it is zero; otherwise the row appears
    // just for a nonzero amount.
    if (!s.change.IsZero() || request.input.hasChange) m_roll.LeftRight(L"Reszta", Amount(s.change));
    m_roll.Rule();
    for (const std::wstring& line : request.extraLines) m_roll.Line(line);
    // The number is the closed receipt's own, not one worked out from the state as in Header. The
    // five characters from position 11 are the last five of the 16 that Header prints.
    m_roll.LeftRight(L"#" + std::to_wstring(closed.number) + L" " + request.footer, Widen(now.Text().substr(11, 5)));
    // The space after the escape also ends it: a hex digit directly behind 25A0 would be read as
    // part of the character code.
    m_roll.Center(L"\x25A0 " + Widen(state.uniqueNumber));
    m_roll.Rule(L'=');
    m_roll.Line(L"");
    m_roll.Feed();
}

void CPrintouts::RateChange(const PrinterState& state, const DateTime& now) {
    Header(L"ZMIANA STAWEK PTU", state, now);
    for (int i = 0; i < kRateLetters; ++i) {
        // Letters from rateCount on, and exempt ones, get their text without a percent sign.
        // CStatusRecords::Summary applies the same test.
        const bool percent = i < state.rateCount && !state.rates[static_cast<std::size_t>(i)].exempt;
        m_roll.LeftRight(std::wstring(L"PTU ") + Letter(i), Widen(RateText(state, i)) + (percent ? L" %" : L""));
    }
    m_roll.Rule();
    m_roll.Feed();
}

// The totals come from the closed day but the rate texts from the state, so the state passed in
// must still hold the rates that day was sold at.
void CPrintouts::DailyReport(const ClosedDay& day, const DailyReportRequest& request, const PrinterState& state,
                             const DateTime& now) {
    Header(L"RAPORT DOBOWY FISKALNY", state, now);
    m_roll.LeftRight(L"Raport nr", std::to_wstring(day.number));
    CDecimal sum;
    for (int i = 0; i < kRateLetters; ++i) {
        const CDecimal total = day.totals[static_cast<std::size_t>(i)];
        m_roll.LeftRight(std::wstring(L"Sprzedaż ") + Letter(i) + L" (" + Widen(RateText(state, i)) + L")", Amount(total));
        sum += total;
    }
    m_roll.LeftRight(L"RAZEM", Amount(sum));
    m_roll.LeftRight(L"Paragony", std::to_wstring(day.record.receipts));
    m_roll.LeftRight(L"Paragony anulowane", std::to_wstring(day.record.cancellations));
    m_roll.LeftRight(L"Wartość anulowana", Amount(day.cancellationTotal));
    m_roll.LeftRight(L"Zmiany bazy", std::to_wstring(day.record.databaseChanges));
    m_roll.LeftRight(request.registerNo, request.cashier);
    m_roll.Rule(L'=');
    m_roll.Line(L"");
    m_roll.Feed();
}

// Adds up the records the caller has picked, without filtering them; none of the pointers may be
// null. An empty list prints zeros. It doesn't feed, so the caller has to finish the report.
void CPrintouts::DailyRecordSums(const std::vector<const FiscalRecord*>& records) {
    m_roll.LeftRight(L"Raporty dobowe", std::to_wstring(records.size()));
    std::array<CDecimal, kRateLetters> sums{};
    int receipts = 0;
    int cancellations = 0;
    for (const FiscalRecord* record : records) {
        receipts += record->receipts;
        cancellations += record->cancellations;
        for (std::size_t i = 0; i < sums.size(); ++i) {
            // The records keep their totals as text. One that can't be parsed adds nothing to its
            // letter, though the record's receipts and cancellations are still counted.
            if (const auto value = CDecimal::Parse(record->texts[i].c_str(), 2)) sums[i] += *value;
        }
    }
    CDecimal total;
    for (int i = 0; i < kRateLetters; ++i) {
        m_roll.LeftRight(std::wstring(L"Sprzedaż ") + Letter(i), Amount(sums[static_cast<std::size_t>(i)]));
        total += sums[static_cast<std::size_t>(i)];
    }
    m_roll.LeftRight(L"RAZEM", Amount(total));
    m_roll.LeftRight(L"Paragony", std::to_wstring(receipts));
    m_roll.LeftRight(L"Paragony anulowane", std::to_wstring(cancellations));
}

// The dates are printed as asked for and don't select anything here: `daily` must already hold
// just the records of that period.
void CPrintouts::PeriodByDate(const PeriodByDateRequest& request, const std::vector<const FiscalRecord*>& daily,
                              const PrinterState& state, const DateTime& now) {
    Header(L"RAPORT OKRESOWY", state, now);
    m_roll.LeftRight(L"Od", Widen(request.from.DateText()));
    m_roll.LeftRight(L"Do", Widen(request.to.DateText()));
    DailyRecordSums(daily);
    SignedEnd(request.registerNo, request.cashier);
}

// Differs from PeriodByDate in showing a range of record numbers; again the caller has made the
// selection.
void CPrintouts::PeriodByRecord(const PeriodByRecordRequest& request, const std::vector<const FiscalRecord*>& daily,
                                const PrinterState& state, const DateTime& now) {
    Header(L"RAPORT OKRESOWY", state, now);
    m_roll.LeftRight(L"Rekordy", std::to_wstring(request.fromRecord) + L" - " + std::to_wstring(request.toRecord));
    DailyRecordSums(daily);
    SignedEnd(request.registerNo, request.cashier);
}

// The figures are the state's running day counters and cash. The shift, cashier and register from
// the request are printed as labels and don't narrow the sums.
void CPrintouts::CashierReport(const CashierReportRequest& request, const PrinterState& state, const DateTime& now) {
    Header(L"RAPORT KASJERA", state, now);
    m_roll.LeftRight(L"Zmiana", request.shift);
    m_roll.LeftRight(L"Kasjer", request.cashier);
    m_roll.LeftRight(L"Kasa", request.registerNo);
    CDecimal sum;
    for (const CDecimal& total : state.dayTotals) sum += total;
    m_roll.LeftRight(L"Sprzedaż", Amount(sum));
    m_roll.LeftRight(L"Paragony", std::to_wstring(state.dayReceipts));
    m_roll.LeftRight(L"Paragony anulowane", std::to_wstring(state.dayCancellations));
    m_roll.LeftRight(L"Gotówka w kasie", Amount(state.cash));
    m_roll.Rule(L'=');
    m_roll.Line(L"");
    m_roll.Feed();
}

// All figures come from the request as the register sent them; the state serves the header alone.
void CPrintouts::ShiftReport(const ShiftReportRequest& request, const PrinterState& state, const DateTime& now) {
    Header(L"RAPORT ZMIANOWY", state, now);
    m_roll.LeftRight(L"Zmiana", request.shift);
    m_roll.LeftRight(L"Kasa", request.registerNo);
    m_roll.LeftRight(L"Kasjer", request.cashier);
    m_roll.LeftRight(L"Od", request.timeFrom);
    m_roll.LeftRight(L"Do", request.timeTo);
    m_roll.Rule();
    // Matched to `request.amounts` by position, so the order must stay the same in both, and the
    // request may not hold more amounts than there are names.
    static constexpr const wchar_t* kAmountNames[] = {L"Sprzedaż brutto", L"Gotówka", L"Wpłaty", L"Wypłaty",
                                                       L"Rabaty", L"Stan początkowy"};
    for (std::size_t i = 0; i < request.amounts.size(); ++i) m_roll.LeftRight(kAmountNames[i], Amount(request.amounts[i]));
    if (!request.payments.empty()) m_roll.Line(L"Formy płatności");
    for (const auto& [label, amount] : request.payments) m_roll.LeftRight(L"  " + label, Amount(amount));
    static constexpr const wchar_t* kDepositTitles[] = {L"Kaucje pobrane", L"Kaucje zwrócone"};
    // Index 0 is deposits taken and 1 deposits returned, in the titles, the lists and the sums
    // alike. An empty list drops its title and its sum as well.
    for (std::size_t k = 0; k < 2; ++k) {
        if (request.deposits[k].empty()) continue;
        m_roll.Line(kDepositTitles[k]);
        for (const auto& [label, amount] : request.deposits[k]) m_roll.LeftRight(L"  " + label, Amount(amount));
        m_roll.LeftRight(L"  Razem", Amount(request.depositSums[k]));
    }
    m_roll.Rule();
    m_roll.LeftRight(L"Liczba paragonów", std::to_wstring(request.numbers[0]));
    m_roll.LeftRight(L"Paragony anulowane", std::to_wstring(request.numbers[1]));
    m_roll.LeftRight(L"Liczba pozycji", std::to_wstring(request.numbers[2]));
    m_roll.Rule(L'=');
    m_roll.Line(L"");
    m_roll.Feed();
}

// Gets no state and so prints no header. An empty name means there was no unreadable file to set
// aside, and this picks the wording.
void CPrintouts::RamClear(const std::wstring& setAsideAs, const DateTime& when) {
    m_roll.Rule(L'*');
    m_roll.Center(L"ZEROWANIE PAMIĘCI RAM");
    if (setAsideAs.empty()) {
        m_roll.Line(L"Pamięć RAM drukarki była pusta.");
    } else {
        m_roll.Line(L"Pamięć drukarki była nieczytelna.");
        m_roll.Line(L"Odłożono ją jako:");
        m_roll.Line(setAsideAs);
    }
    m_roll.Center(Widen(when.Text()));
    m_roll.Rule(L'*');
    m_roll.Feed();
}

void CPrintouts::DamagedMemory(const std::vector<int>& lines) {
    m_roll.Rule(L'*');
    m_roll.Center(L"PAMIĘĆ FISKALNA USZKODZONA");
    std::wstring numbers;
    // The comma goes in front of every number but the first: 3 and 7 become "3, 7". A long list is
    // wrapped by Line.
    for (const int line : lines) numbers += (numbers.empty() ? L"" : L", ") + std::to_wstring(line);
    m_roll.Line(L"Nieczytelne wiersze: " + numbers);
    m_roll.Line(L"Pozostałe rekordy zachowano.");
    m_roll.Rule(L'*');
    m_roll.Feed();
}
