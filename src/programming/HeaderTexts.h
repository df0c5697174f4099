#pragma once
#include <optional>
#include <string>

#include "programming/RegisterAndCashier.h"

// The arguments of LBSETHDR.
struct HeaderArguments {
    const char* header;
    const char* registerNo;   // null, like cashier, when the register part is not sent
    const char* cashier;
};

// The texts LBSETHDR points to; they stay in place until the next Build.
class CHeaderTexts {
public:
    CHeaderTexts() = default;
    CHeaderTexts(const CHeaderTexts&) = delete;
    CHeaderTexts& operator=(const CHeaderTexts&) = delete;

    HeaderArguments Build(const std::wstring& header, const std::optional<RegisterAndCashier>& registerAndCashier);

private:
    std::string m_header;
    std::string m_registerNo;
    std::string m_cashier;
};
