/*
 * Shows the printer's status and a summary of its fiscal memory, read afresh each time the
 * operator asks for a refresh. OnRefresh reads two records from the device, TakeStatus and
 * TakeSummary turn their fields into texts and check states held in members, and DoDataExchange
 * carries those members to the controls. The members are the only link between the two halves, so
 * a new value needs a line in a Take method and one in DoDataExchange.
 */
#include "status/CLBFSTRQrepDialog.h"

#include <cwchar>
#include <iterator>

#include "device/CenturyYear.h"
#include "device/RateLetters.h"
#include "framework/DataExchange.h"
#include "resources/resource.h"
#include "status/FiscalSummaryRecord.h"
#include "status/LongStatusRecord.h"

namespace {

// The position in this list is the index into m_strRates, so the ids must stay in letter order. A
// list that is too short still compiles and leaves zero ids at the end; the same holds for the two
// lists below.
constexpr std::array<int, device::kRateLetterCount> kRateIds{IDC_LBFSTRQREP_RATE_A, IDC_LBFSTRQREP_RATE_B, IDC_LBFSTRQREP_RATE_C,
                                      IDC_LBFSTRQREP_RATE_D, IDC_LBFSTRQREP_RATE_E, IDC_LBFSTRQREP_RATE_F,
                                      IDC_LBFSTRQREP_RATE_G};
constexpr std::array<int, device::kRateLetterCount> kTotalizerIds{IDC_LBFSTRQREP_TOTALIZER_A, IDC_LBFSTRQREP_TOTALIZER_B,
                                           IDC_LBFSTRQREP_TOTALIZER_C, IDC_LBFSTRQREP_TOTALIZER_D,
                                           IDC_LBFSTRQREP_TOTALIZER_E, IDC_LBFSTRQREP_TOTALIZER_F,
                                           IDC_LBFSTRQREP_TOTALIZER_G};
constexpr std::array<int, device::kRateLetterCount> kReceiptTextIds{IDC_LBFSTRQREP_RECEIPT_TEXT_A, IDC_LBFSTRQREP_RECEIPT_TEXT_B,
                                             IDC_LBFSTRQREP_RECEIPT_TEXT_C, IDC_LBFSTRQREP_RECEIPT_TEXT_D,
                                             IDC_LBFSTRQREP_RECEIPT_TEXT_E, IDC_LBFSTRQREP_RECEIPT_TEXT_F,
                                             IDC_LBFSTRQREP_RECEIPT_TEXT_G};

constexpr std::uint8_t kFiscalMode = 1;

// The full year right-aligned in four places: a zero date shows as "   0-00-00".
std::wstring DateText(int year, int month, int day) {
    // Three ints of at most 11 characters, two dashes and the end mark take 36 places, so even a
    // nonsense date fits.
    wchar_t text[48] = L"";
    std::swprintf(text, std::size(text), L"%4d-%02d-%02d", year, month, day);
    return text;
}

int CheckedWhen(bool condition) { return condition ? 1 : 0; }

}  // namespace

const UINT CLBFSTRQrepDialog::kTemplateId = IDD_LBFSTRQREP;

const fw::MessageMap<CLBFSTRQrepDialog> CLBFSTRQrepDialog::kMessages{
    .commands = {{IDC_LBFSTRQREP_REFRESH, BN_CLICKED, &CLBFSTRQrepDialog::OnRefresh},
                 {IDC_CLOSE, BN_CLICKED, &CLBFSTRQrepDialog::OnClose}},
};

// Nothing is read yet: the fields stay empty until the first refresh.
bool CLBFSTRQrepDialog::OnInitDialog() {
    DisableCancelButton();
    return true;
}

// A member that is missing here never reaches the dialog, even when a Take method fills it.
void CLBFSTRQrepDialog::DoDataExchange(fw::CDataExchange& dx) {
    for (std::size_t i = 0; i < kRateIds.size(); ++i) dx.Text(kRateIds[i], m_strRates[i]);
    for (std::size_t i = 0; i < kTotalizerIds.size(); ++i) dx.Text(kTotalizerIds[i], m_strTotalizers[i]);
    dx.Check(IDC_LBFSTRQREP_FISCAL, m_bFiscal);
    dx.Check(IDC_LBFSTRQREP_TRAINING, m_bTraining);
    dx.Check(IDC_LBFSTRQREP_ACTIVE, m_bTransactionActive);
    dx.Check(IDC_LBFSTRQREP_TRF, m_bTrf);
    dx.Text(IDC_LBFSTRQREP_UNIQUE_NUMBER, m_strUniqueNumber);
    dx.Text(IDC_LBFSTRQREP_CASH, m_strCash);
    dx.Text(IDC_LBFSTRQREP_RECEIPTS, m_strReceipts);
    dx.Text(IDC_LBFSTRQREP_RAM_CLEARS, m_strRamClears);
    dx.Check(IDC_LBFSTRQREP_PREV_SEQ_ERROR, m_bPrevSeqError);
    dx.Text(IDC_LBFSTRQREP_LAST_RECORD, m_strLastRecord);
    dx.Text(IDC_LBFSTRQREP_FISCALIZATION, m_strFiscalization);
    for (std::size_t i = 0; i < kReceiptTextIds.size(); ++i) dx.Text(kReceiptTextIds[i], m_strReceiptTexts[i]);
    dx.Text(IDC_LBFSTRQREP_DAILY_RECORDS, m_strDailyRecords);
    dx.Text(IDC_LBFSTRQREP_FREE_RECORDS, m_strFreeRecords);
    dx.Text(IDC_LBFSTRQREP_BLOCKED_GOODS, m_strBlockedGoods);
}

// Both reads run every time, and a failed one still shows its record as it stands: the
// operator sees what the printer last told, next to the error the library displayed.
void CLBFSTRQrepDialog::OnRefresh() {
    // Both records are static and outlive the dialog, so a failed read in a newly opened one can
    // show values from an earlier one.
    static CLongStatusRecord s_status;
    static CFiscalSummaryRecord s_summary;

    const DeviceFunctionTable& device = m_session.Device();
    if (const int result = s_status.Read(device.LBFSTRQ); result != 0)
        m_session.ReportDeviceError(L"LBFSTRQ !", result);
    TakeStatus(s_status);
    if (const int result = s_summary.Read(device.LBFSTRQ24); result != 0)
        m_session.ReportDeviceError(L"LBFSTRQ24 !", result);
    TakeSummary(s_summary);
    // One update after both records are taken; until then the controls keep their former contents.
    UpdateData(false);
}

void CLBFSTRQrepDialog::TakeStatus(const CLongStatusRecord& status) {
    const LBFSTRQ_PARAMS& fields = status.Fields();
    // Any nonzero value counts as an error here, while the transaction and trf flags below must be
    // exactly 1: a 2 would check this box but not those.
    m_bPrevSeqError = CheckedWhen(fields.prevSeqError != 0);
    m_bFiscal = CheckedWhen(fields.mode == kFiscalMode);
    // The exact opposite of the line above, so one of the two boxes is always checked: mode 1
    // checks fiscal, and 0 or 2 checks training.
    m_bTraining = CheckedWhen(fields.mode != kFiscalMode);
    m_bTransactionActive = CheckedWhen(fields.transactionActive == 1);
    m_bTrf = CheckedWhen(fields.trf == 1);
    m_strRamClears = std::to_wstring(fields.ramClears);
    // This record holds the year as a century byte, which must be widened to a full year before it
    // is formatted.
    m_strLastRecord = DateText(FullYearOfCenturyByte(fields.lastRecordYear), fields.lastRecordMonth, fields.lastRecordDay);
    m_strRates = status.RateTexts();
    m_strReceipts = std::to_wstring(fields.receipts);
    m_strTotalizers = status.TotalizerTexts();
    m_strCash = status.Cash();
    m_strUniqueNumber = status.UniqueNumber();
}

void CLBFSTRQrepDialog::TakeSummary(const CFiscalSummaryRecord& summary) {
    const LBFSTRQ24_PARAMS& fields = summary.Fields();
    // Unlike the last record's year in TakeStatus, this year goes into the text as it is, without
    // conversion.
    m_strFiscalization = DateText(fields.fiscalizationYear, fields.fiscalizationMonth, fields.fiscalizationDay);
    m_strReceiptTexts = summary.ReceiptTexts();
    m_strDailyRecords = std::to_wstring(fields.dailyRecords);
    m_strFreeRecords = std::to_wstring(fields.freeRecords);
    m_strBlockedGoods = std::to_wstring(fields.blockedGoods);
}
