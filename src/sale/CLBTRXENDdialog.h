#pragma once
#include <array>

#include "device/DeviceSession.h"
#include "framework/Button.h"
#include "framework/UpDown.h"
#include "routing/CommandDialog.h"
#include "sale/OlderTransactionEndPart.h"

// Ends the open receipt on a printer of the older command set, or cancels it.
class CLBTRXENDdialog final : public CCommandDialog<CLBTRXENDdialog> {
public:
    static constexpr UINT kTemplateId = 131;
    static constexpr const wchar_t* kNewFailedText = L"new CLBTRXENDdialog failed !";
    static constexpr const wchar_t* kCreateFailedText = L"p_CLBTRXENDdialog->Create() failed !";
    static const fw::MessageMap<CLBTRXENDdialog> kMessages;
    static constexpr int kLineCount = 5;

    explicit CLBTRXENDdialog(const CDeviceSession& session) noexcept : m_session(session) {}

private:
    bool OnInitDialog() override;
    void OnSend();
    void OnDefaults();
    void OnLinesClicked();
    void OnPaidClicked() { m_paid.FollowCheckBox(); }
    void OnChangeClicked() { m_change.FollowCheckBox(); }
    void OnCardClicked() { m_card.FollowCheckBox(); }
    void OnChequeClicked() { m_cheque.FollowCheckBox(); }
    void OnVoucherClicked() { m_voucher.FollowCheckBox(); }
    void OnDiscountClicked() { m_discount.FollowCheckBox(); }
    void OnDepositTakenClicked() { m_depositTaken.FollowCheckBox(); }
    void OnDepositReturnedClicked() { m_depositReturned.FollowCheckBox(); }
    LRESULT OnLinesDeltaPos(NMHDR& header);
    void OnCancelTransaction();

    // Enables the first n line edits and disables the rest; n above 5 changes nothing.
    void EnableLineEdits(int n);
    // The number of extra lines, as the up-down shows it.
    int LineCountPosition() const;

    fw::CControl m_edCode;
    fw::CControl m_edTotal;
    COlderTransactionEndPart m_lines;
    fw::CUpDown m_spinLines;
    std::array<fw::CControl, kLineCount> m_edLines;   // line 1 first
    COlderTransactionEndPart m_discount;
    fw::CButton m_rbDiscount;
    fw::CControl m_edDiscountRate;
    COlderTransactionEndPart m_card;
    fw::CControl m_edCardName;
    fw::CControl m_edCardAmount;
    COlderTransactionEndPart m_cheque;
    fw::CControl m_edChequeName;
    fw::CControl m_edChequeAmount;
    COlderTransactionEndPart m_voucher;
    fw::CControl m_edVoucherName;
    fw::CControl m_edVoucherAmount;
    COlderTransactionEndPart m_depositTaken;
    fw::CControl m_edDepositTaken;
    COlderTransactionEndPart m_depositReturned;
    fw::CControl m_edDepositReturned;
    COlderTransactionEndPart m_paid;
    fw::CControl m_edPaid;
    COlderTransactionEndPart m_change;
    fw::CControl m_edChange;
    const CDeviceSession& m_session;
};
