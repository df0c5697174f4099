#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "device/DeviceRecords.h"
#include "sale/TransactionEnd.h"

// The record LBTRXEND1 reads, with every text and array it points to. All of it stays in place
// until the next Build.
class CTransactionEndRecord {
public:
    static constexpr std::size_t kLineCount = kEndLineCount;
    // The record counts each list in one byte; the printer takes at most five payment forms.
    static constexpr std::size_t kMaxRows = 255;
    static constexpr std::size_t kMaxPayments = kEndPaymentCount;

    CTransactionEndRecord() = default;
    CTransactionEndRecord(const CTransactionEndRecord&) = delete;
    CTransactionEndRecord& operator=(const CTransactionEndRecord&) = delete;

    LBTRXEND1_PARAMS& Build(const TransactionEnd& end);

private:
    // One column of list texts and what the record points to for them.
    struct TextColumn {
        std::vector<std::string> texts;
        std::vector<const char*> pointers;
        std::vector<LB_VALUE> values;
        void Fill(const std::vector<std::wstring>& column);
    };
    struct DepositColumns {
        TextColumn numbers;
        TextColumn quantities;
        TextColumn amounts;
        std::uint8_t Fill(const std::vector<DepositEntry>& rows);
    };

    std::uint8_t FillPayments(const std::vector<PaymentForm>& rows);

    LBTRXEND1_PARAMS m_params{};
    std::string m_registerNo;
    std::string m_cashier;
    std::string m_systemNumber;
    std::string m_lines[kLineCount];
    const char* m_linePointers[kLineCount]{};
    std::string m_total;
    std::string m_dsp;
    std::string m_discountValue;
    std::string m_paid;
    std::string m_change;
    std::vector<std::uint8_t> m_paymentKinds;
    TextColumn m_paymentNames;
    TextColumn m_paymentAmounts;
    DepositColumns m_taken;
    DepositColumns m_returned;
};
