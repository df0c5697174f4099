#pragma once
#include <array>
#include <string>

#include "values/PrinterState.h"
#include "device/DeviceRecords.h"

// What the printer says about itself at the moment it is asked; also what the status describes
// beyond the state: the error mode, the last sequence's failure and the open receipt.
struct StatusFlags {
    int errorMode = 0;
    bool lastFailed = false;
    bool receiptOpen = false;
    DateTime lastRecord{2000, 0, 0};   // the date of the newest fiscal memory record; zeros while there is none
};

// Fills the status records. The texts they point to belong to this object and stay valid
// until the same record is filled again.
class CStatusRecords {
public:
    void Long(const PrinterState& state, const StatusFlags& flags, LBFSTRQ_PARAMS& status);
    void Older(const PrinterState& state, const StatusFlags& flags, std::uint8_t& flag, O_LBFSTRQ_PARAMS& status);
    void Summary(const PrinterState& state, int dailyRecords, std::size_t freeRecords, LBFSTRQ24_PARAMS& summary);
    static void Clock(const DateTime& now, LBSENDCK_PARAMS& clock);

private:
    std::array<std::string, kRateLetters> m_rates;
    std::array<std::string, kRateLetters> m_totals;
    std::string m_cash;
    std::array<std::string, kRateLetters> m_summaryTexts;
};
