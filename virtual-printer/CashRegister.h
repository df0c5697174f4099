#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "DepositRequest.h"
#include "EndRequest.h"
#include "LineRequest.h"
#include "PrinterState.h"
#include "RatesRequest.h"
#include "Receipt.h"
#include "Refusal.h"
#include "ReportRequests.h"
#include "Settlement.h"

// A receipt the printer accepted, with what its printout needs.
struct ClosedReceipt {
    Settlement settlement;
    const EndRequest* request = nullptr;
    int number = 0;
};

// A daily report the printer accepted: its record and the day it closed.
struct ClosedDay {
    FiscalRecord record;
    int number = 0;
    std::array<CDecimal, kRateLetters> totals{};
    CDecimal cancellationTotal;
};

// The printer's rules and memory: what it accepts, and how its state changes when it does.
// It prints nothing; a command that changes the state saves it before it answers.
class CCashRegister {
public:
    // Reads the state kept in `folder`; the set-aside name when it was unreadable and RAM was cleared.
    std::optional<std::wstring> Load(const std::wstring& folder);

    const PrinterState& State() const { return m_state; }
    const CReceipt* OpenReceipt() const { return m_receipt ? &*m_receipt : nullptr; }
    DateTime Now() const;
    int DailyRecordCount() const;
    std::size_t FreeRecords() const;

    Refusal StartReceipt(int declaredLines, bool paperOut);
    Refusal AddLine(const LineRequest& request);
    Refusal AddDeposit(const DepositRequest& request);
    Refusal Cancel(bool textsMissing, CDecimal& cancelledValue);
    Refusal CloseReceipt(const EndRequest& request, ClosedReceipt& closed);
    Refusal SetHeader(const HeaderRequest& request);
    Refusal SetRates(const RatesRequest& request);
    Refusal CloseDay(const DailyReportRequest& request, ClosedDay& closed);

    std::vector<const FiscalRecord*> DailyRecordsBetween(const DateTime& from, const DateTime& to) const;
    Refusal DailyRecordsNumbered(int from, int to, std::vector<const FiscalRecord*>& records) const;

private:
    void Save();

    std::wstring m_statePath;
    PrinterState m_state;
    std::optional<CReceipt> m_receipt;
};
