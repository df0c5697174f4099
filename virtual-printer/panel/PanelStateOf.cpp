/*
 * Turns the cash register's figures into counts and wide text in a PanelState, then lays the
 * switches in force over the configuration. PanelAnswer words a command's result code for the same
 * display.
 */
#include "panel/PanelStateOf.h"

#include "rules/CashRegister.h"
#include "values/ErrorCodes.h"
#include "values/Widen.h"

PanelState PanelStateOf(const CCashRegister& cashRegister, const Configuration& config, const Switches& faults) {
    PanelState state;
    const PrinterState& s = cashRegister.State();
    state.clockOffsetSeconds = s.clockOffsetSeconds;
    if (const CReceipt* receipt = cashRegister.OpenReceipt()) {
        state.receiptOpen = true;
        state.receiptLines = static_cast<int>(receipt->Lines().size());
        state.receiptTotal = Widen(receipt->LinesTotal().Format(2));
    }
    state.rateCount = s.rateCount;
    // Every rate letter is filled, also those at or past rateCount; the panel shows those as "--"
    // with no total.
    for (std::size_t i = 0; i < device::kRateLetterCount; ++i) {
        state.rates[i] = Widen(RateText(s, static_cast<int>(i)));
        state.totals[i] = Widen(s.dayTotals[i].Format(2));
    }
    state.receipts = s.receiptNumber;
    state.dailyReports = cashRegister.DailyRecordCount();
    state.freeRecords = cashRegister.FreeRecords();
    // An empty openDay tells the panel that the day has no sales.
    if (s.DayHasSales()) state.openDay = Widen(s.dayOpened.DateText());
    // The whole configuration goes in first: assigned after the switches, it would overwrite them.
    state.config = config;
    state.config.faultPaperOut = faults.paperOut;
    state.config.faultCoverOpen = faults.coverOpen;
    state.config.faultNoAnswer = faults.noAnswer;
    state.config.faultLbserm25 = faults.lbsermMinus25;
    state.config.lineDelayMs = faults.lineDelayMs;
    state.notices = state.config.refused;
    return state;
}

std::wstring PanelAnswer(std::string_view command, int result) {
    return Widen(std::string(command)) + L": " + std::to_wstring(result) + L" " + (result == 0 ? L"OK" : vp::ErrorText(result));
}
