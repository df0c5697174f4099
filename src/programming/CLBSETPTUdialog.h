#pragma once
#include <array>

#include "device/DeviceSession.h"
#include "device/RateLetters.h"
#include "framework/Button.h"
#include "framework/CountedRows.h"
#include "framework/DatePicker.h"
#include "framework/SwitchedGroup.h"
#include "programming/RegisterPart.h"
#include "programming/VatRates.h"
#include "routing/CommandDialog.h"

// Programs the VAT rates A to G in use, optionally with a date and the register and cashier.
class CLBSETPTUdialog final : public CCommandDialog<CLBSETPTUdialog> {
public:
    static const UINT kTemplateId;
    static constexpr const wchar_t* kNewFailedText = L"new CLBSETPTUdialog failed !";
    static constexpr const wchar_t* kCreateFailedText = L"p_CLBSETPTUdialog->Create() failed !";
    static const fw::MessageMap<CLBSETPTUdialog> kMessages;
    static constexpr int kRateCount = static_cast<int>(device::kRateLetterCount);

    explicit CLBSETPTUdialog(const CDeviceSession& session) noexcept : m_session(session) {}

private:
    bool OnInitDialog() override;
    template <int Row>
    void OnExemptClicked() { ApplyExemptRule(Row); }
    void OnDefaults();
    void OnSend();

    // A row in use enables its label and box, and its edit unless the rate is exempt.
    void EnableRateRow(int row, bool inUse) const;
    void ApplyExemptRule(int row) const;
    VatRates ReadVatRates() const;

    fw::CSwitchedGroup m_date;
    fw::CDatePicker m_dtDate;
    CRegisterPart m_register;
    fw::CCountedRows m_rateRows;
    // Row A first.
    std::array<fw::CControl, kRateCount> m_stRateLabels;
    std::array<fw::CButton, kRateCount> m_chkExempt;
    std::array<fw::CControl, kRateCount> m_edRates;
    const CDeviceSession& m_session;
};
