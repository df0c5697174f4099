#pragma once
#include <cstddef>
#include <string>

#include "device/DeviceRecords.h"
#include "sale/OlderTransactionEnd.h"

// The record O_LBTRXEND reads, with every text it points to. A part that is off leaves its
// pointers as the last build that sent it wrote them (null before any), and all of it stays in
// place until the next Build.
class COlderTransactionEndRecord {
public:
    static constexpr std::size_t kLineCount = kOlderEndLineCount;

    COlderTransactionEndRecord() = default;
    COlderTransactionEndRecord(const COlderTransactionEndRecord&) = delete;
    COlderTransactionEndRecord& operator=(const COlderTransactionEndRecord&) = delete;

    O_LBTRXEND_PARAMS& Build(const OlderTransactionEnd& end);

private:
    // The copies behind one named payment.
    struct NamedPaymentTexts {
        std::string name;
        std::string amount;
    };
    static std::uint8_t Store(NamedPaymentTexts& texts, const std::optional<NamedPayment>& payment,
                              const char*& name, LB_VALUE& amount);
    static std::uint8_t Store(std::string& text, const std::optional<std::wstring>& value, LB_VALUE& field);

    O_LBTRXEND_PARAMS m_params{};
    std::string m_code;
    std::string m_lines[kLineCount];
    const char* m_linePointers[kLineCount]{};
    NamedPaymentTexts m_card;
    NamedPaymentTexts m_cheque;
    NamedPaymentTexts m_voucher;
    std::string m_total;
    std::string m_discountRate;
    std::string m_paid;
    std::string m_depositTaken;
    std::string m_depositReturned;
    std::string m_change;
};
