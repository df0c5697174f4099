/*
 * Runs the form that programs the printer's VAT rates. OnInitDialog binds the controls and ends in
 * OnDefaults, which fills the form and takes the date from the printer's clock. From then on the
 * row count and the exempt boxes decide which edits can be typed in, through EnableRateRow and
 * ApplyExemptRule. OnSend gathers the form into a VatRates, lets the record convert it, and hands
 * the result to LBSETPTU. Device errors go to the session for reporting.
 */
#include "programming/CLBSETPTUdialog.h"

#include "device/CenturyYear.h"
#include "framework/MessageBoxes.h"
#include "programming/VatRatesRecord.h"
#include "resources/resource.h"

namespace {

// The control ids and the default state of one rate row. An exempt default goes with an empty rate
// text.
struct RateRow {
    int label;
    int exempt;
    int rate;
    const wchar_t* defaultRate;
    bool defaultExempt;
};

// The index is the row number throughout: kRows[2] is rate C, and 2 also picks its label, box and
// edit and the handler OnExemptClicked<2>. Moving an entry means changing the message map with it.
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

const UINT CLBSETPTUdialog::kTemplateId = IDD_LBSETPTU;

// Each exempt box passes its row as a template argument, because the handler gets no row at run
// time. The argument must match the position of the id in kRows.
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
                 {IDC_LBSETPTU_REGISTER_ON, BN_CLICKED, &CLBSETPTUdialog::FollowSwitch<&CLBSETPTUdialog::m_register>},
                 {IDC_LBSETPTU_DATE_ON, BN_CLICKED, &CLBSETPTUdialog::FollowSwitch<&CLBSETPTUdialog::m_date>}},
    .notifications = {{IDC_LBSETPTU_COUNT_SPIN, UDN_DELTAPOS, &CLBSETPTUdialog::FollowSpin<&CLBSETPTUdialog::m_rateRows>}},
};

bool CLBSETPTUdialog::OnInitDialog() {
    m_dtDate.Attach(Item(IDC_LBSETPTU_DATE));
    m_date.Attach(*this, IDC_LBSETPTU_DATE_ON, {IDC_LBSETPTU_DATE_GROUP, IDC_LBSETPTU_DATE});
    // The ids are matched to CRegisterPart::Ids by position. All six are plain ints, so a swapped
    // pair compiles and binds the wrong control.
    m_register.Attach(*this, {IDC_LBSETPTU_REGISTER_ON, IDC_LBSETPTU_REGISTER_GROUP, IDC_LBSETPTU_REGISTER_NO,
                              IDC_LBSETPTU_REGISTER_NO_LABEL, IDC_LBSETPTU_CASHIER, IDC_LBSETPTU_CASHIER_LABEL});
    for (int row = 0; row < kRateCount; ++row) {
        AttachItems({{kRows[row].label, m_stRateLabels[row]},
                     {kRows[row].exempt, m_chkExempt[row]},
                     {kRows[row].rate, m_edRates[row]}});
    }
    // The callback reaches the label, box and edit of a row, so the loop above has to attach them
    // first.
    m_rateRows.Attach(*this, IDC_LBSETPTU_COUNT_SPIN, 1, kRateCount,
                      [this](int row, bool inUse) { EnableRateRow(row, inUse); });

    DisableCancelButton();
    // Needs every control attached, so it runs after all the Attach calls.
    OnDefaults();
    return true;
}

// Every opening and every press reads the printer's clock again.
void CLBSETPTUdialog::OnDefaults() {
    // The boxes are set before the count, because enabling a row reads its box to decide whether
    // the edit is open.
    for (int row = 0; row < kRateCount; ++row) m_chkExempt[row].SetChecked(kRows[row].defaultExempt);
    m_rateRows.SetCount(kRateCount);
    for (int row = 0; row < kRateCount; ++row) m_edRates[row].SetText(kRows[row].defaultRate);
    m_register.SetDefaults();

    LBSENDCK_PARAMS clock{};
    const int result = m_session.Device().LBSENDCK(&clock);
    // Without a clock reading the date part is switched off and the picker is left alone; the
    // rates, count and register texts set above stay.
    if (result != 0) {
        m_date.SetChecked(false);
        m_session.ReportDeviceError(L"LBSENDCK !", result);
        return;
    }
    SYSTEMTIME date{};
    date.wYear = static_cast<WORD>(FullYearOfCenturyByte(clock.year));
    date.wMonth = clock.month;
    date.wDay = clock.day;
    m_dtDate.SetTime(date);
    m_date.SetChecked(true);
}

void CLBSETPTUdialog::EnableRateRow(int row, bool inUse) const {
    m_stRateLabels[row].Enable(inUse);
    m_chkExempt[row].Enable(inUse);
    // A row coming into use must not simply open its edit: an exempt row, such as F by default,
    // gets its label and box enabled while the edit stays closed.
    if (inUse)
        ApplyExemptRule(row);
    else
        m_edRates[row].Enable(false);
}

// An exempt rate keeps its text in the disabled edit; the text is not sent.
void CLBSETPTUdialog::ApplyExemptRule(int row) const { m_edRates[row].Enable(!m_chkExempt[row].IsChecked()); }

// A picker without a date reads as year 0, which no record can hold.
VatRates CLBSETPTUdialog::ReadVatRates() const {
    // The list is as long as the count, and an exempt row still takes its place in it, so
    // positions keep matching letters. The defaults give "7.00" to "11.00" and then two empty
    // entries.
    VatRates setting;
    const int count = m_rateRows.Count();
    for (int row = 0; row < count; ++row) {
        if (m_chkExempt[row].IsChecked())
            setting.rates.emplace_back(std::nullopt);
        else
            setting.rates.emplace_back(m_edRates[row].Text());
    }
    if (m_date.IsOn()) {
        const SYSTEMTIME picked = m_dtDate.Time().value_or(SYSTEMTIME{});
        setting.date = CalendarDate{picked.wYear, picked.wMonth, picked.wDay};
    }
    setting.registerAndCashier = m_register.Read();
    return setting;
}

void CLBSETPTUdialog::OnSend() {
    // The library may hold on to the record and its texts until the next send, also after this
    // dialog is gone.
    static CVatRatesRecord s_record;
    // The VatRates is a temporary that ends with this statement; Build converts its texts into
    // strings the record owns.
    LBSETPTU_PARAMS* params = s_record.Build(ReadVatRates());
    // Null means the picked year does not fit the record, so nothing is sent and the form stays
    // open for another date.
    if (!params) {
        fw::ShowWarningBox(kCenturyRangeWarning);
        return;
    }
    const int result = m_session.Device().LBSETPTU(params);
    if (result != 0) m_session.ReportDeviceError(L"LBSETPTU !", result);
}
