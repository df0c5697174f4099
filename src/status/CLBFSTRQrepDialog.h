/*
 * Holds what the dialog shows as plain ints and wide strings, kept apart from the two record
 * classes. Those are only forward declared here, so the header does not pull in their definitions.
 */
#pragma once
#include <array>
#include <string>

#include "device/DeviceSession.h"
#include "device/RateLetters.h"
#include "routing/CommandDialog.h"

class CLongStatusRecord;
class CFiscalSummaryRecord;

// The long status of the printer and the summary of its fiscal memory, read on "Uaktualnij".
class CLBFSTRQrepDialog final : public CCommandDialog<CLBFSTRQrepDialog> {
public:
    static const UINT kTemplateId;
    static constexpr const wchar_t* kNewFailedText = L"new CLBFSTRQrepDialog failed !";
    static constexpr const wchar_t* kCreateFailedText = L"p_CLBFSTRQrepDialog->Create() failed !";
    static const fw::MessageMap<CLBFSTRQrepDialog> kMessages;

    explicit CLBFSTRQrepDialog(const CDeviceSession& session) noexcept : m_session(session) {}

private:
    bool OnInitDialog() override;
    void DoDataExchange(fw::CDataExchange& dx) override;
    void OnRefresh();
    void TakeStatus(const CLongStatusRecord& status);
    void TakeSummary(const CFiscalSummaryRecord& summary);


    // These start at 0 and the strings below start empty, so the dialog has defined values to show
    // before a status has been taken.
    int m_bFiscal = 0;
    int m_bTraining = 0;
    int m_bTransactionActive = 0;
    int m_bPrevSeqError = 0;
    int m_bTrf = 0;

    // The three arrays of this class share one length, kRateLetterCount, so an index valid for one
    // is in range for the others.
    std::array<std::wstring, device::kRateLetterCount> m_strRates;
    std::array<std::wstring, device::kRateLetterCount> m_strTotalizers;
    std::wstring m_strUniqueNumber;
    std::wstring m_strCash;
    std::wstring m_strReceipts;
    std::wstring m_strRamClears;
    std::wstring m_strLastRecord;
    std::wstring m_strFiscalization;
    std::array<std::wstring, device::kRateLetterCount> m_strReceiptTexts;
    std::wstring m_strDailyRecords;
    std::wstring m_strFreeRecords;
    std::wstring m_strBlockedGoods;
    // Held by reference and not owned, so the session must outlive the dialog.
    const CDeviceSession& m_session;
};
