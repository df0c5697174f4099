#pragma once
#include <array>

#include "device/DeviceSession.h"
#include "framework/Button.h"
#include "framework/DatePicker.h"
#include "framework/UpDown.h"
#include "routing/CommandDialog.h"

// Programs the VAT rates A to G in use, optionally with a date and the register and cashier.
class CLBSETPTUdialog final : public CCommandDialog<CLBSETPTUdialog> {
public:
    static constexpr UINT kTemplateId = 137;
    static constexpr const wchar_t* kNewFailedText = L"new CLBSETPTUdialog failed !";
    static constexpr const wchar_t* kCreateFailedText = L"p_CLBSETPTUdialog->Create() failed !";
    static const fw::MessageMap<CLBSETPTUdialog> kMessages;
    static constexpr int kRateCount = 7;

    explicit CLBSETPTUdialog(const CDeviceSession& session) noexcept : m_session(session) {}

private:
    bool OnInitDialog() override;
    LRESULT OnCountChanging(NMHDR& header);
    template <int Row>
    void OnExemptClicked() { ApplyExemptRule(Row); }
    void OnDefaults();
    void OnSend();
    void OnRegisterOnClicked();
    void OnDateOnClicked();

    // Enables the rows A up to the n-th and disables the rest; n outside 1-7 changes nothing.
    void EnableRateRows(int n);
    void ApplyExemptRule(int row);
    // The count of rates in use, as the up-down shows it.
    int RateCount() const;

    fw::CDatePicker m_dtDate;
    fw::CControl m_grpDate;
    fw::CControl m_grpRegister;
    fw::CButton m_chkDate;
    fw::CButton m_chkRegister;
    fw::CUpDown m_spCount;
    fw::CControl m_stRegisterNo;
    fw::CControl m_stCashier;
    fw::CControl m_edRegisterNo;
    fw::CControl m_edCashier;
    // Row A first.
    std::array<fw::CControl, kRateCount> m_stRateLabels;
    std::array<fw::CButton, kRateCount> m_chkExempt;
    std::array<fw::CControl, kRateCount> m_edRates;
    const CDeviceSession& m_session;
};
