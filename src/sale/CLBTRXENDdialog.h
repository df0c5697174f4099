/*
 * Declares the dialog with one member for each control whose state it reads or sets. Each optional
 * part pairs a switch, which tells whether the part is sent, with the edits that hold its texts;
 * code and total have no switch and are sent with each request.
 */
#pragma once
#include <array>

#include "device/DeviceSession.h"
#include "framework/Button.h"
#include "framework/SwitchedGroup.h"
#include "framework/SwitchedRows.h"
#include "routing/CommandDialog.h"
#include "sale/OlderTransactionEnd.h"
#include "sale/OlderTransactionEndRecord.h"

// Ends the open receipt on a printer of the older command set, or cancels it.
class CLBTRXENDdialog final : public CCommandDialog<CLBTRXENDdialog> {
public:
    static const UINT kTemplateId;
    static constexpr const wchar_t* kNewFailedText = L"new CLBTRXENDdialog failed !";
    static constexpr const wchar_t* kCreateFailedText = L"p_CLBTRXENDdialog->Create() failed !";
    // Defined in the source file, where the private handlers can be named because the table is a
    // member.
    static const fw::MessageMap<CLBTRXENDdialog> kMessages;

    // Only a reference to the session is kept, so the session must outlive the dialog.
    explicit CLBTRXENDdialog(const CDeviceSession& session) noexcept : m_session(session) {}

private:
    bool OnInitDialog() override;
    void OnSend();
    void OnDefaults();
    void OnCancelTransaction();

    OlderTransactionEnd ReadTransactionEnd() const;

    fw::CControl m_edCode;
    fw::CControl m_edTotal;
    fw::CSwitchedRows m_lines;   // the extra lines: as many edits in use as the spin shows
    std::array<fw::CControl, COlderTransactionEndRecord::kLineCount> m_edLines;   // line 1 first
    fw::CSwitchedGroup m_discount;
    // Checked means a discount, unchecked a surcharge; it counts only while m_discount is on.
    fw::CButton m_rbDiscount;
    fw::CControl m_edDiscountRate;
    fw::CSwitchedGroup m_card;
    fw::CControl m_edCardName;
    fw::CControl m_edCardAmount;
    fw::CSwitchedGroup m_cheque;
    fw::CControl m_edChequeName;
    fw::CControl m_edChequeAmount;
    fw::CSwitchedGroup m_voucher;
    fw::CControl m_edVoucherName;
    fw::CControl m_edVoucherAmount;
    fw::CSwitchedGroup m_depositTaken;
    fw::CControl m_edDepositTaken;
    fw::CSwitchedGroup m_depositReturned;
    fw::CControl m_edDepositReturned;
    fw::CSwitchedGroup m_paid;
    fw::CControl m_edPaid;
    fw::CSwitchedGroup m_change;
    fw::CControl m_edChange;
    const CDeviceSession& m_session;
};
