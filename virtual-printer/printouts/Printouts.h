#pragma once
#include <string>
#include <vector>

#include "rules/CashRegister.h"
#include "printouts/PaperRoll.h"
#include "requests/CancelRequest.h"
#include "requests/ShiftReportRequest.h"

// The layout of everything the printer prints, on a 40-column roll. It decides nothing: each
// method lays out what the cash register already accepted, and feeds the roll.
class CPrintouts {
public:
    explicit CPrintouts(CPaperRoll& roll) : m_roll(roll) {}

    void ReceiptStart(const PrinterState& state, const DateTime& now);
    void Line(const SaleLine& line);
    void Deposit(const DepositLine& deposit);
    void Cancelled(CDecimal value, const CancelRequest& request);
    void Receipt(const ClosedReceipt& closed, const PrinterState& state, const DateTime& now);
    void RateChange(const PrinterState& state, const DateTime& now);
    void DailyReport(const ClosedDay& day, const DailyReportRequest& request, const PrinterState& state, const DateTime& now);
    void PeriodByDate(const PeriodByDateRequest& request, const std::vector<const FiscalRecord*>& daily,
                      const PrinterState& state, const DateTime& now);
    void PeriodByRecord(const PeriodByRecordRequest& request, const std::vector<const FiscalRecord*>& daily,
                        const PrinterState& state, const DateTime& now);
    void CashierReport(const CashierReportRequest& request, const PrinterState& state, const DateTime& now);
    void ShiftReport(const ShiftReportRequest& request, const PrinterState& state, const DateTime& now);
    // `setAsideAs`: the unreadable RAM file, or empty when there was none.
    void RamClear(const std::wstring& setAsideAs, const DateTime& when);
    void DamagedMemory(const std::vector<int>& lines);

private:
    void Header(const wchar_t* title, const PrinterState& state, const DateTime& now);
    void SignedEnd(const std::wstring& registerNo, const std::wstring& cashier);
    void DailyRecordSums(const std::vector<const FiscalRecord*>& records);

    CPaperRoll& m_roll;
};
