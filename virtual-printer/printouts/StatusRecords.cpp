/*
 * Fills the records in which the printer reports its state, flags and clock. The records hold bare
 * character pointers, so the texts are first formatted into this object's strings and the pointers
 * are then aimed at those. Long gets its values by calling Older, so the two share one set of
 * strings, while Summary has its own. Clock needs no strings and is static.
 */
#include "printouts/StatusRecords.h"

#include <algorithm>

#include "device/CenturyYear.h"

namespace {

// The printer's clock and records stay within the years the byte holds.
std::uint8_t CenturyYear(int year) { return CenturyByteOfFullYear(year).value_or(0); }

}  // namespace

// The local `older` record may go out of scope safely for its texts: the pointers copied from it
// lead to this object's members and to the state, not into the record. The error mode that Older
// returns in `flag` is not passed on.
void CStatusRecords::Long(const PrinterState& state, const StatusFlags& flags, LBFSTRQ_PARAMS& status) {
    O_LBFSTRQ_PARAMS older{};
    std::uint8_t flag = 0;
    Older(state, flags, flag, older);
    status.prevSeqError = older.prevSeqError;
    status.mode = older.mode;
    status.transactionActive = older.transactionActive;
    status.trf = 0;   // no transfer of a receipt to another register is ever under way
    status.unread = 0;
    status.ramClears = older.ramClears;
    status.lastRecordYear = older.lastRecordYear;
    status.lastRecordMonth = older.lastRecordMonth;
    status.lastRecordDay = older.lastRecordDay;
    for (int i = 0; i < kRateLetters; ++i) {
        status.rateText[i] = older.rateText[i];
        status.totalizerText[i] = older.totalizerText[i];
    }
    status.receipts = older.receipts;
    status.cash = older.cash;
    status.uniqueNumber = older.uniqueNumber;
}

// Rewrites the strings that earlier Long and Older records point to, so those records' texts are
// good until either method is called again.
void CStatusRecords::Older(const PrinterState& state, const StatusFlags& flags, std::uint8_t& flag, O_LBFSTRQ_PARAMS& status) {
    flag = static_cast<std::uint8_t>(flags.errorMode);
    status.prevSeqError = flags.lastFailed ? 1 : 0;
    status.mode = state.fiscalMode ? 1 : 0;
    status.transactionActive = flags.receiptOpen ? 1 : 0;
    status.unread = 0;
    // Held at 255 because the field is one byte: without the limit 300 clears would be reported as
    // 44.
    status.ramClears = static_cast<std::uint8_t>(std::min(state.ramClears, 255));
    const DateTime& last = flags.lastRecord;
    status.lastRecordYear = CenturyYear(last.year);
    status.lastRecordMonth = static_cast<std::uint8_t>(last.month);
    status.lastRecordDay = static_cast<std::uint8_t>(last.day);
    for (int i = 0; i < kRateLetters; ++i) {
        const auto index = static_cast<std::size_t>(i);
        m_rates[index] = RateText(state, i);
        m_totals[index] = state.dayTotals[index].Format(2);
        status.rateText[i] = m_rates[index].c_str();
        status.totalizerText[i] = m_totals[index].c_str();
    }
    status.receipts = state.receiptNumber;
    m_cash = state.cash.Format(2);
    status.cash = m_cash.c_str();
    // Unlike the other texts this one isn't copied: it points into `state`, which must outlive the
    // use of the record and keep its number unchanged.
    status.uniqueNumber = state.uniqueNumber.c_str();
}

// Uses strings of its own, so it leaves the texts of a Long or Older record intact. The year is
// passed whole here, not as a century byte.
void CStatusRecords::Summary(const PrinterState& state, int dailyRecords, std::size_t freeRecords, LBFSTRQ24_PARAMS& summary) {
    summary.fiscalizationYear = state.fiscalization.year;
    summary.fiscalizationMonth = static_cast<std::uint8_t>(state.fiscalization.month);
    summary.fiscalizationDay = static_cast<std::uint8_t>(state.fiscalization.day);
    summary.dailyRecords = dailyRecords;
    summary.freeRecords = static_cast<std::int32_t>(freeRecords);
    summary.blockedGoods = 0;   // the virtual printer keeps no goods database to block
    for (int i = 0; i < kRateLetters; ++i) {
        const auto index = static_cast<std::size_t>(i);
        std::string text = "PTU ";
        text += device::kRateLetters[index];
        text += ' ';
        text += RateText(state, i);
        if (i < state.rateCount && !state.rates[index].exempt) text += "%";
        // The pointer is taken from the stored member, since `text` is gone at the end of each
        // turn.
        m_summaryTexts[index] = text;
        summary.receiptText[i] = m_summaryTexts[index].c_str();
    }
}

void CStatusRecords::Clock(const DateTime& now, LBSENDCK_PARAMS& clock) {
    clock.year = CenturyYear(now.year);
    clock.month = static_cast<std::uint8_t>(now.month);
    clock.day = static_cast<std::uint8_t>(now.day);
    // The time of day travels in the first three `unread` bytes, as hour, minute and second.
    clock.unread[0] = static_cast<std::uint8_t>(now.hour);
    clock.unread[1] = static_cast<std::uint8_t>(now.minute);
    clock.unread[2] = static_cast<std::uint8_t>(now.second);
}
