#pragma once
#include <array>

#include "device/DeviceSession.h"
#include "framework/ComboBox.h"
#include "framework/ListGroup.h"
#include "framework/SwitchedGroup.h"
#include "framework/SwitchedRows.h"
#include "routing/CommandDialog.h"
#include "sale/TransactionEnd.h"
#include "sale/TransactionEndRecord.h"

// Closes the open receipt with its payments, deposits and optional parts, or cancels it.
class CLBTRXEND1dialog final : public CCommandDialog<CLBTRXEND1dialog> {
public:
    static const UINT kTemplateId;
    static constexpr const wchar_t* kNewFailedText = L"new CLBTRXEND1dialog failed !";
    static constexpr const wchar_t* kCreateFailedText = L"p_CLBTRXEND1dialog->Create() failed !";
    static const fw::MessageMap<CLBTRXEND1dialog> kMessages;

    explicit CLBTRXEND1dialog(const CDeviceSession& session) noexcept : m_session(session) {}

private:
    bool OnInitDialog() override;
    void OnDefaults();
    void OnSend();
    void OnCancelTransaction();

    TransactionEnd ReadTransactionEnd() const;

    fw::CControl m_edRegisterNo;
    fw::CControl m_edCashier;
    fw::CSwitchedGroup m_systemNumber;
    fw::CControl m_edSystemNumber;
    fw::CSwitchedRows m_lines;   // the extra lines: as many edits in use as the spin shows
    std::array<fw::CControl, CTransactionEndRecord::kLineCount> m_edLines;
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
