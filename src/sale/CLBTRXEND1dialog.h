#pragma once
#include "device/DeviceSession.h"
#include "framework/Button.h"
#include "framework/ComboBox.h"
#include "framework/UpDown.h"
#include "routing/CommandDialog.h"
#include "sale/EntryListGroup.h"
#include "sale/TransactionEnd.h"

// Closes the open receipt with its payments, deposits and optional parts, or cancels it.
class CLBTRXEND1dialog final : public CCommandDialog<CLBTRXEND1dialog> {
public:
    static constexpr UINT kTemplateId = 130;
    static constexpr const wchar_t* kNewFailedText = L"new CLBTRXEND1dialog failed !";
    static constexpr const wchar_t* kCreateFailedText = L"p_CLBTRXEND1dialog->Create() failed !";
    static constexpr int kMaxPayments = 5;
    static const fw::MessageMap<CLBTRXEND1dialog> kMessages;

    explicit CLBTRXEND1dialog(const CDeviceSession& session) noexcept;

private:
    bool OnInitDialog() override;
    void OnSystemNumberClicked();
    void OnLinesClicked();
    LRESULT OnLinesDeltaPos(NMHDR& header);
    void OnDiscountClicked();
    void OnPaidClicked();
    void OnChangeClicked();
    void OnPaymentsClicked();
    void OnDepositsTakenClicked();
    void OnDepositsReturnedClicked();
    void OnAddPayment();
    void OnRemovePayment();
    void OnAddDepositTaken();
    void OnRemoveDepositTaken();
    void OnAddDepositReturned();
    void OnRemoveDepositReturned();
    void OnDefaults();
    void OnSend();
    void OnCancelTransaction();

    void EnableLineEdits(int n) const;
    int LineCount() const;
    TransactionEnd ReadTransactionEnd() const;

    fw::CControl m_edRegisterNo;
    fw::CControl m_edCashier;
    fw::CButton m_chkSystemNumber;
    fw::CControl m_edSystemNumber;
    fw::CButton m_chkLines;
    fw::CUpDown m_spLineCount;
    fw::CControl m_edLines[3];
    fw::CControl m_edTotal;
    fw::CControl m_edDsp;
    fw::CButton m_chkDiscount;
    fw::CComboBox m_cbDiscountKind;
    fw::CControl m_edDiscountValue;
    fw::CButton m_chkPaid;
    fw::CControl m_edPaid;
    fw::CButton m_chkChange;
    fw::CControl m_edChange;
    fw::CComboBox m_cbPaymentKind;
    CEntryListGroup m_payments;
    CEntryListGroup m_depositsTaken;
    CEntryListGroup m_depositsReturned;

    int m_nPaymentCount = 0;
    int m_nDepositTakenCount = 0;     // bounded by the record's count byte
    int m_nDepositReturnedCount = 0;
    const CDeviceSession& m_session;
};
