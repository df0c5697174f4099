#pragma once
#include "device/DeviceSession.h"
#include "framework/Button.h"
#include "framework/ComboBox.h"
#include "framework/ListView.h"
#include "framework/SwitchedGroup.h"
#include "routing/CommandDialog.h"

// Adds sales lines to the open receipt: each line goes into the list and to the printer at once.
class CLBTRSLNdialog final : public CCommandDialog<CLBTRSLNdialog> {
public:
    static const UINT kTemplateId;
    static constexpr const wchar_t* kNewFailedText = L"new CLBTRSLNdialog failed !";
    static constexpr const wchar_t* kCreateFailedText = L"p_CLBTRSLNdialog->Create() failed !";
    static const fw::MessageMap<CLBTRSLNdialog> kMessages;

    explicit CLBTRSLNdialog(const CDeviceSession& session) noexcept : m_session(session) {}

private:
    bool OnInitDialog() override;
    void OnAdd();
    void OnDiscountClicked();
    void OnDefaults();
    void OnSend();
    void AddListRow(int lineNo) const;

    fw::CSwitchedGroup m_discount;
    fw::CComboBox m_cbPtu;
    fw::CControl m_edDiscountValue;
    fw::CComboBox m_cbDiscountKind;
    fw::CListView m_lvLines;
    fw::CButton m_btnAdd;
    fw::CButton m_btnRemove;
    fw::CControl m_edName;
    fw::CControl m_edQuantity;
    fw::CControl m_edPrice;
    fw::CControl m_edGross;

    bool m_bDiscount = false;
    int m_nRowCount = 0;      // rows in the list: also where the next row goes
    int m_nNextLineNo = 1;    // not bounded: the record carries its low 8 bits
    const CDeviceSession& m_session;
};
