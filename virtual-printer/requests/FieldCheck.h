#pragma once
#include <string>

#include "values/Decimal.h"
#include "values/Refusal.h"
#include "device/DeviceRecords.h"

// Checks the fields of a record in the order a printer checks them and keeps the first
// refusal; later checks still run, so that one walk reads the whole record.
class CFieldCheck {
public:
    // Reads an amount with at most `places` decimals; `field` names it in the refusal.
    CDecimal Amount(const LB_VALUE& value, const wchar_t* field, int places = 2);
    // Reads an amount only when its part of the record is switched on.
    CDecimal AmountIf(bool on, const LB_VALUE& value, const wchar_t* field);
    // A text that must be there; its value for the roll.
    std::wstring Required(const char* text);
    void Expect(bool holds, int code, std::wstring detail = {});
    void Fail(int code, std::wstring detail = {});

    bool Failed() const { return static_cast<bool>(m_refusal); }
    const Refusal& Result() const { return m_refusal; }

private:
    Refusal m_refusal;
};

// Reads the text of a value pair as an amount with at most `places` decimals.
Refusal ReadAmount(const LB_VALUE& value, CDecimal& out, const wchar_t* field, int places = 2);
