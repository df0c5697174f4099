/*
 * Lets the operator pick a start and lists the records from there: the radio buttons decide both
 * which inputs are enabled and which Position method OnRead calls before its read loop.
 */
#pragma once
#include "device/DeviceSession.h"
#include "framework/Button.h"
#include "framework/DatePicker.h"
#include "framework/TreeView.h"
#include "routing/CommandDialog.h"

struct FiscalRecordNode;

// Reads the fiscal memory records into a tree, from a record number or from a date and time.
class CLBFSTRQdialog final : public CCommandDialog<CLBFSTRQdialog> {
public:
    static const UINT kTemplateId;
    static constexpr const wchar_t* kNewFailedText = L"new CLBFSTRQdialog failed !";
    static constexpr const wchar_t* kCreateFailedText = L"p_CLBFSTRQdialog->Create() failed !";
    static const fw::MessageMap<CLBFSTRQdialog> kMessages;

    explicit CLBFSTRQdialog(const CDeviceSession& session) noexcept : m_session(session) {}

private:
    bool OnInitDialog() override;
    void OnStartChoiceClicked();
    void OnRead();
    bool PositionByNumber() const;
    bool PositionByDate() const;
    // Calls itself for the children, so one call adds a whole subtree; a node the tree refuses
    // takes its children with it.
    void AppendNode(HTREEITEM parent, const FiscalRecordNode& node);

    fw::CDatePicker m_dtTime;
    fw::CControl m_edNumber;
    fw::CButton m_rbNumber;
    fw::CButton m_rbDate;
    fw::CDatePicker m_dtDate;
    fw::CTreeView m_tvRecords;
    // Held by reference, so the session must outlive the dialog.
    const CDeviceSession& m_session;
};
