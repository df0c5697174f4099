#include "programming/HeaderTexts.h"

#include "device/Cp1250.h"

// The register texts that are not sent keep what an earlier build left in them.
HeaderArguments CHeaderTexts::Build(const std::wstring& header,
                                    const std::optional<RegisterAndCashier>& registerAndCashier) {
    HeaderArguments arguments{nullptr, nullptr, nullptr};
    if (registerAndCashier) {
        arguments.cashier = StoreCp1250(m_cashier, registerAndCashier->cashier);
        arguments.registerNo = StoreCp1250(m_registerNo, registerAndCashier->registerNo);
    }
    // Each typed line break reaches the printer as a single carriage return.
    m_header = ToCp1250(header);
    std::erase(m_header, '\n');
    arguments.header = m_header.c_str();
    return arguments;
}
