#include "programming/CLBSETPTUdialog.h"

#include <algorithm>
#include <string>

#include "device/CenturyYear.h"
#include "device/Cp1250.h"
#include "framework/MessageBoxes.h"
#include "resources/resource.h"

namespace {

struct RateRow {
    int label;
    int exempt;
    int rate;
    const wchar_t* defaultRate;
    bool defaultExempt;
};

constexpr RateRow kRows[CLBSETPTUdialog::kRateCount] = {
    {IDC_LBSETPTU_LABEL_A, IDC_LBSETPTU_EXEMPT_A, IDC_LBSETPTU_RATE_A, L"7.00", false},
    {IDC_LBSETPTU_LABEL_B, IDC_LBSETPTU_EXEMPT_B, IDC_LBSETPTU_RATE_B, L"8.00", false},
    {IDC_LBSETPTU_LABEL_C, IDC_LBSETPTU_EXEMPT_C, IDC_LBSETPTU_RATE_C, L"9.00", false},
    {IDC_LBSETPTU_LABEL_D, IDC_LBSETPTU_EXEMPT_D, IDC_LBSETPTU_RATE_D, L"10.00", false},
    {IDC_LBSETPTU_LABEL_E, IDC_LBSETPTU_EXEMPT_E, IDC_LBSETPTU_RATE_E, L"11.00", false},
    {IDC_LBSETPTU_LABEL_F, IDC_LBSETPTU_EXEMPT_F, IDC_LBSETPTU_RATE_F, L"", true},
    {IDC_LBSETPTU_LABEL_G, IDC_LBSETPTU_EXEMPT_G, IDC_LBSETPTU_RATE_G, L"", true},
};


}  // namespace

const fw::MessageMap<CLBSETPTUdialog> CLBSETPTUdialog::kMessages{
    .commands = {{IDC_LBSETPTU_EXEMPT_A, BN_CLICKED, &CLBSETPTUdialog::OnExemptClicked<0>},
                 {IDC_LBSETPTU_EXEMPT_B, BN_CLICKED, &CLBSETPTUdialog::OnExemptClicked<1>},
                 {IDC_LBSETPTU_EXEMPT_C, BN_CLICKED, &CLBSETPTUdialog::OnExemptClicked<2>},
                 {IDC_LBSETPTU_EXEMPT_D, BN_CLICKED, &CLBSETPTUdialog::OnExemptClicked<3>},
                 {IDC_LBSETPTU_EXEMPT_E, BN_CLICKED, &CLBSETPTUdialog::OnExemptClicked<4>},
                 {IDC_LBSETPTU_EXEMPT_F, BN_CLICKED, &CLBSETPTUdialog::OnExemptClicked<5>},
                 {IDC_LBSETPTU_EXEMPT_G, BN_CLICKED, &CLBSETPTUdialog::OnExemptClicked<6>},
                 {IDC_LBSETPTU_DEFAULTS, BN_CLICKED, &CLBSETPTUdialog::OnDefaults},
                 {IDC_LBSETPTU_SEND, BN_CLICKED, &CLBSETPTUdialog::OnSend},
                 {IDC_CLOSE, BN_CLICKED, &CLBSETPTUdialog::OnClose},
                 {IDC_LBSETPTU_REGISTER_ON, BN_CLICKED, &CLBSETPTUdialog::OnRegisterOnClicked},
                 {IDC_LBSETPTU_DATE_ON, BN_CLICKED, &CLBSETPTUdialog::OnDateOnClicked}},
    .notifications = {{IDC_LBSETPTU_COUNT_SPIN, UDN_DELTAPOS, &CLBSETPTUdialog::OnCountChanging}},
};

bool CLBSETPTUdialog::OnInitDialog() {
    m_dtDate.Attach(Item(IDC_LBSETPTU_DATE));
    m_grpDate.Attach(Item(IDC_LBSETPTU_DATE_GROUP));
    m_grpRegister.Attach(Item(IDC_LBSETPTU_REGISTER_GROUP));
    m_chkDate.Attach(Item(IDC_LBSETPTU_DATE_ON));
    m_chkRegister.Attach(Item(IDC_LBSETPTU_REGISTER_ON));
    m_spCount.Attach(Item(IDC_LBSETPTU_COUNT_SPIN));
    m_stRegisterNo.Attach(Item(IDC_LBSETPTU_REGISTER_NO_LABEL));
    m_stCashier.Attach(Item(IDC_LBSETPTU_CASHIER_LABEL));
    m_edRegisterNo.Attach(Item(IDC_LBSETPTU_REGISTER_NO));
    m_edCashier.Attach(Item(IDC_LBSETPTU_CASHIER));
    for (int row = 0; row < kRateCount; ++row) {
        m_stRateLabels[row].Attach(Item(kRows[row].label));
        m_chkExempt[row].Attach(Item(kRows[row].exempt));
        m_edRates[row].Attach(Item(kRows[row].rate));
    }

    DisableCancelButton();
    m_spCount.SetRange(1, kRateCount);
    OnDefaults();
    return true;
}

// The up-down stays within 1-7 by itself; a step past either end proposes 0 or 8, which
// EnableRateRows ignores.
LRESULT CLBSETPTUdialog::OnCountChanging(NMHDR& header) {
    const auto& change = reinterpret_cast<const NMUPDOWN&>(header);
    EnableRateRows(change.iPos + change.iDelta);
    return 0;   // allow the change
}

// Every opening and every press reads the printer's clock again.
void CLBSETPTUdialog::OnDefaults() {
    for (int row = 0; row < kRateCount; ++row) m_chkExempt[row].SetChecked(kRows[row].defaultExempt);
    m_spCount.SetPos(kRateCount);
    EnableRateRows(kRateCount);
    m_edRegisterNo.SetText(L"kas1");
    m_edCashier.SetText(L"kasjer2");
    for (int row = 0; row < kRateCount; ++row) m_edRates[row].SetText(kRows[row].defaultRate);
    m_chkRegister.SetChecked(true);
    OnRegisterOnClicked();

    LBSENDCK_PARAMS clock{};
    const int result = m_session.Device().LBSENDCK(&clock);
    if (result != 0) {
        m_chkDate.SetChecked(false);
        m_session.ReportDeviceError(L"LBSENDCK !", result);
    } else {
        m_chkDate.SetChecked(true);
        SYSTEMTIME date{};
        date.wYear = static_cast<WORD>(FullYearOfCenturyByte(clock.year));
        date.wMonth = clock.month;
        date.wDay = clock.day;
        m_dtDate.SetTime(date);
    }
    OnDateOnClicked();
}

void CLBSETPTUdialog::EnableRateRows(int n) {
    if (n < 1 || n > kRateCount) return;
    for (int row = 0; row < kRateCount; ++row) {
        const bool inUse = row < n;
        m_stRateLabels[row].Enable(inUse);
        m_chkExempt[row].Enable(inUse);
        if (inUse)
            ApplyExemptRule(row);
        else
            m_edRates[row].Enable(false);
    }
}

// An exempt rate keeps its text in the disabled edit; the text is not sent.
void CLBSETPTUdialog::ApplyExemptRule(int row) { m_edRates[row].Enable(!m_chkExempt[row].IsChecked()); }

void CLBSETPTUdialog::OnRegisterOnClicked() {
    const bool on = m_chkRegister.IsChecked();
    for (const fw::CControl& control : {m_grpRegister, m_edCashier, m_edRegisterNo, m_stCashier, m_stRegisterNo})
        control.Enable(on);
}

void CLBSETPTUdialog::OnDateOnClicked() {
    const bool on = m_chkDate.IsChecked();
    m_grpDate.Enable(on);
    m_dtDate.Enable(on);
}

// Never outside 1-7: the entries array has seven places.
int CLBSETPTUdialog::RateCount() const { return std::clamp(m_spCount.Pos().value_or(kRateCount), 1, kRateCount); }

// Everything handed to the library outlives the call and is overwritten by the next send. The
// date bytes keep the last sent date while no date is sent.
void CLBSETPTUdialog::OnSend() {
    static std::string s_registerNo;
    static std::string s_cashier;
    static std::string s_rates[kRateCount];
    static std::string s_exemptMarker;
    static SYSTEMTIME s_date{};
    static LB_VALUE s_entries[kRateCount]{};
    static LBSETPTU_PARAMS s_params{};

    s_exemptMarker = "100";
    std::fill(std::begin(s_entries), std::end(s_entries), LB_VALUE{});

    if (m_chkRegister.IsChecked()) {
        s_cashier = ToCp1250(m_edCashier.Text());
        s_registerNo = ToCp1250(m_edRegisterNo.Text());
        s_params.cashier = s_cashier.c_str();
        s_params.registerNo = s_registerNo.c_str();
    } else {
        s_params.cashier = nullptr;
        s_params.registerNo = nullptr;
    }

    s_params.dateFlag = 0;
    if (m_chkDate.IsChecked()) {
        const auto picked = m_dtDate.Time();
        const auto year = picked ? CenturyByteOfFullYear(picked->wYear) : std::nullopt;
        if (!year) {
            fw::ShowWarningBox(kCenturyRangeWarning);
            return;
        }
        s_date = *picked;
        s_params.year = *year;
        s_params.dateFlag = 1;
        s_params.month = static_cast<std::uint8_t>(s_date.wMonth);
        s_params.day = static_cast<std::uint8_t>(s_date.wDay);
    }

    const int count = RateCount();
    for (int row = 0; row < count; ++row) {
        if (m_chkExempt[row].IsChecked()) {
            s_entries[row].text = s_exemptMarker.c_str();
        } else {
            s_rates[row] = ToCp1250(m_edRates[row].Text());
            s_entries[row].text = s_rates[row].c_str();
        }
    }
    s_params.count = static_cast<std::uint8_t>(count);
    s_params.rates = s_entries;

    const int result = m_session.Device().LBSETPTU(&s_params);
    if (result != 0) m_session.ReportDeviceError(L"LBSETPTU !", result);
}
