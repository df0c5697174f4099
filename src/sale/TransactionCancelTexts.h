#pragma once
#include <string>

// The arguments of LBTREXITCAN.
struct CancelArguments {
    const char* registerNo;
    const char* cashier;
};

// The texts LBTREXITCAN points to; they stay in place until the next Build.
class CTransactionCancelTexts {
public:
    CTransactionCancelTexts() = default;
    CTransactionCancelTexts(const CTransactionCancelTexts&) = delete;
    CTransactionCancelTexts& operator=(const CTransactionCancelTexts&) = delete;

    CancelArguments Build(const std::wstring& registerNo, const std::wstring& cashier);

private:
    std::string m_registerNo;
    std::string m_cashier;
};
