#pragma once
#include "device/DeviceSession.h"
#include "framework/ComboBox.h"
#include "framework/CountedRows.h"
#include "framework/ListGroup.h"
#include "framework/SwitchedGroup.h"
#include "routing/CommandDialog.h"
#include "sale/TransactionEnd.h"

// Closes the open receipt with its payments, deposits and optional parts, or cancels it.
class CLBTRXEND1dialog final : public CCommandDialog<CLBTRXEND1dialog> {
public:
    static constexpr UINT kTemplateId = 130;
    static constexpr const wchar_t* kNewFailedText = L"new CLBTRXEND1dialog failed !";
    static constexpr const wchar_t* kCreateFailedText = L"p_CLBTRXEND1dialog->Create() failed !";
    static const fw::MessageMap<CLBTRXEND1dialog> kMessages;

    explicit CLBTRXEND1dialog(const CDeviceSession& session) noexcept;

private:
    static constexpr int kLineCount = 3;

    bool OnInitDialog() override;
    void OnLinesClicked();
    LRESULT OnLinesDeltaPos(NMHDR& header) { return m_lineRows.OnDeltaPos(header); }
    void OnAddPayment() { m_payments.AddRow(); }
    void OnRemovePayment() { m_payments.RemoveLastRow(); }
    void OnAddDepositTaken() { m_depositsTaken.AddRow(); }
    void OnRemoveDepositTaken() { m_depositsTaken.RemoveLastRow(); }
    void OnAddDepositReturned() { m_depositsReturned.AddRow(); }
    void OnRemoveDepositReturned() { m_depositsReturned.RemoveLastRow(); }
    void OnDefaults();
    void OnSend();
    void OnCancelTransaction();

    // The line edits in use: as many as the spin shows while the lines are on, none otherwise.
    void EnableLineEdits() const;
    TransactionEnd ReadTransactionEnd() const;

    fw::CControl m_edRegisterNo;
    fw::CControl m_edCashier;
    fw::CSwitchedGroup m_systemNumber;
    fw::CControl m_edSystemNumber;
    fw::CSwitchedGroup m_lines;
    fw::CCountedRows m_lineRows;
    fw::CControl m_edLines[kLineCount];
    fw::CControl m_edTotal;
    fw::CControl m_edDsp;
    fw::CSwitchedGroup m_discount;
    fw::CComboBox m_cbDiscountKind;
    fw::CControl m_edDiscountValue;
    fw::CSwitchedGroup m_paid;
    fw::CControl m_edPaid;
    fw::CSwitchedGroup m_change;
    fw::CControl m_edChange;
    fw::CComboBox m_cbPaymentKind;
    // Their row counts are the payment form and deposit counts of the form.
    fw::CListGroup m_payments;
    fw::CListGroup m_depositsTaken;
    fw::CListGroup m_depositsReturned;
    const CDeviceSession& m_session;
};
