/*
 * Keeps converted copies of two texts and returns pointers to them.
 */
#include "sale/TransactionCancelTexts.h"

#include "device/Cp1250.h"

CancelArguments CTransactionCancelTexts::Build(const std::wstring& registerNo, const std::wstring& cashier) {
    return {StoreCp1250(m_registerNo, registerNo), StoreCp1250(m_cashier, cashier)};
}
