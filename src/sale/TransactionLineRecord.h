#pragma once
#include <string>

#include "device/DeviceRecords.h"
#include "sale/TransactionLine.h"

// The record LBTRSLN and O_LBTRSLN read, with every text it points to; all of it stays in
// place until the next Build.
class CTransactionLineRecord {
public:
    CTransactionLineRecord() = default;
    CTransactionLineRecord(const CTransactionLineRecord&) = delete;
    CTransactionLineRecord& operator=(const CTransactionLineRecord&) = delete;

    LBTRSLN_PARAMS& Build(const TransactionLine& line);

private:
    LBTRSLN_PARAMS m_params{};
    int m_lineNo = 0;
    std::string m_name;
    std::string m_quantity;
    std::string m_price;
    std::string m_gross;
    std::string m_discountValue;
};
