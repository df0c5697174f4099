/*
 * Answers questions about the printer's state, builds a new one, and converts VAT rates to and
 * from their short texts. RateText writes the forms that RateOfText and ApplyRateTexts read: "ZW"
 * for exempt, a percent with two decimals, and "--" for a letter not in use. Sales of the day are
 * judged from the totals and counters together, and the check for an unclosed earlier day builds
 * on that.
 */
#include "values/PrinterState.h"

#include <windows.h>

#include <cstdio>
#include <string_view>

#include "device/Cp1250.h"

std::wstring PrinterState::HeaderText() const { return FromCp1250Pointer(header.c_str()); }

bool PrinterState::DayHasSales() const {
    for (const CDecimal& total : dayTotals) {
        if (!total.IsZero()) return true;
    }
    return dayReceipts > 0 || dayCancellations > 0;
}

std::optional<DateTime> PrinterState::EarlierOpenDay(const DateTime& now) const {
    // A clock standing before the opening moment gives nothing, just as the same date does. Sales
    // opened on 14 December and asked about at 00:05 on the 15th give the 14th.
    if (!DayHasSales() || now.SameDay(dayOpened) || now < dayOpened) return std::nullopt;
    return dayOpened;
}

PrinterState FreshPrinterState(const DateTime& now) {
    PrinterState state;
    state.fiscalization = now;
    char unique[16];
    // The remainder keeps at most eight digits, so the number has 11 characters and fits the
    // buffer.
    std::snprintf(unique, sizeof(unique), "BVP%08lu", static_cast<unsigned long>(::GetTickCount() % 100000000UL));
    state.uniqueNumber = unique;
    state.rateCount = 5;
    state.rates[0].percent = CDecimal::FromUnits(23);
    state.rates[1].percent = CDecimal::FromUnits(8);
    state.rates[2].percent = CDecimal::FromUnits(5);
    // Zero percent is a rate of its own, written "0.00"; the exempt letter after it is written
    // "ZW".
    state.rates[3].percent = CDecimal::FromUnits(0);
    state.rates[4].exempt = true;
    state.header = "Sklep Wirtualny\rul. Testowa 1\r00-001 Warszawa\rNIP 000-000-00-00";
    return state;
}

std::string RateText(const PrinterState& state, int letter) {
    if (letter >= state.rateCount) return "--";
    return RateText(state.rates[static_cast<std::size_t>(letter)]);
}

std::string RateText(const VatRate& rate) { return rate.exempt ? "ZW" : rate.percent.Format(2); }

std::optional<VatRate> RateOfText(const char* text) {
    VatRate rate;
    if (text == nullptr || std::string_view(text) == "--") return std::nullopt;
    if (std::string_view(text) == "ZW") {
        rate.exempt = true;
        return rate;
    }
    const auto percent = CDecimal::Parse(text, 2);
    // Exactly 100 passes, 100.01 does not.
    if (!percent || CDecimal::FromUnits(100) < *percent) return std::nullopt;
    rate.percent = *percent;
    return rate;
}

void ApplyRateTexts(const std::array<std::string, kRateLetters>& texts, PrinterState& state) {
    int count = 0;
    std::array<VatRate, kRateLetters> rates{};
    // Letters in use run without gaps from the first, so "23.00", "8.00", "--", "5.00" gives two
    // rates and the last is not read.
    for (std::size_t i = 0; i < texts.size() && texts[i] != "--"; ++i, ++count) {
        rates[i].exempt = texts[i] == "ZW";
        if (const auto percent = CDecimal::Parse(texts[i].c_str(), 2)) rates[i].percent = *percent;
    }
    // A record with no rate in first place leaves the current rates as they were.
    if (count == 0) return;
    state.rateCount = count;
    state.rates = rates;
}
