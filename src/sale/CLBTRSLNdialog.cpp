/*
 * Collects one sales line at a time from the form, appends it to a list and sends it to the
 * printer. The data takes a detour: AddListRow writes the form's texts into a new list row, and
 * OnSend reads that row back to build the record. Both find the row through m_nRowCount, so OnAdd
 * must call them in that order and raise the count last. OnDefaults empties the list and starts
 * the numbering again, and also serves as the last step of OnInitDialog.
 */
#include "sale/CLBTRSLNdialog.h"

#include <string>
#include <string_view>

#include "device/RateLetters.h"
#include "resources/resource.h"
#include "sale/DiscountKind.h"
#include "sale/TransactionLineRecord.h"

namespace {
// The list offers one letter more than the rates: "Z" after them.
constexpr const wchar_t* kLetterAfterRates = L"Z";

constexpr fw::CListView::Column kColumns[] = {
    {L"Nr.", L"__Nr__"},         {L"Nazwa", L"___Nazwa__"},     {L"Ilość", L"__Ilość_"},
    {L"Ptu", L"_Ptu_"},          {L"Cena", L"__Cena__"},        {L"Brutto", L"__Brutto__"},
    {L"Rab. rodz.", L"_Rab. rodz._"}, {L"Rab. wart.", L"_Rab. wart._"},
};
// Each value is a position in kColumns, so both must keep the same order. AddListRow writes and
// OnSend reads by these numbers; a column moved in one place alone would put texts under the wrong
// heading.
enum ColumnIndex { kLineNo, kName, kQuantity, kPtu, kPrice, kGross, kDiscountKind, kDiscountValue };

constexpr const wchar_t* kDefaultName = L"towar1";
constexpr const wchar_t* kDefaultQuantity = L"10";
constexpr const wchar_t* kDefaultPrice = L"1.20";
constexpr const wchar_t* kDefaultGross = L"12";
}  // namespace

const UINT CLBTRSLNdialog::kTemplateId = IDD_LBTRSLN;

const fw::MessageMap<CLBTRSLNdialog> CLBTRSLNdialog::kMessages{
    .commands = {{IDC_LBTRSLN_ADD, BN_CLICKED, &CLBTRSLNdialog::OnAdd},
                 {IDC_LBTRSLN_DISCOUNT, BN_CLICKED, &CLBTRSLNdialog::OnDiscountClicked},
                 {IDC_LBTRSLN_DEFAULTS, BN_CLICKED, &CLBTRSLNdialog::OnDefaults},
                 {IDC_LBTRSLN_SEND, BN_CLICKED, &CLBTRSLNdialog::OnSend},
                 {IDC_CLOSE, BN_CLICKED, &CLBTRSLNdialog::OnClose}},
};

bool CLBTRSLNdialog::OnInitDialog() {
    AttachItems({{IDC_LBTRSLN_PTU, m_cbPtu}, {IDC_LBTRSLN_DISCOUNT_VALUE, m_edDiscountValue},
                 {IDC_LBTRSLN_DISCOUNT_KIND, m_cbDiscountKind}, {IDC_LBTRSLN_LINES, m_lvLines},
                 {IDC_LBTRSLN_ADD, m_btnAdd}, {IDC_LBTRSLN_REMOVE, m_btnRemove},
                 {IDC_LBTRSLN_NAME, m_edName}, {IDC_LBTRSLN_QUANTITY, m_edQuantity},
                 {IDC_LBTRSLN_PRICE, m_edPrice}, {IDC_LBTRSLN_GROSS, m_edGross}});
    m_discount.Attach(*this, IDC_LBTRSLN_DISCOUNT,
                      {IDC_LBTRSLN_DISCOUNT_VALUE, IDC_LBTRSLN_DISCOUNT_GROUP, IDC_LBTRSLN_DISCOUNT_VALUE_LABEL,
                       IDC_LBTRSLN_DISCOUNT_KIND_LABEL, IDC_LBTRSLN_DISCOUNT_KIND});
    DisableCancelButton();

    // Adds one entry per character of the rate letters. The entry's text, not its index, is what
    // AddListRow later copies into the row.
    for (const char letter : std::string_view(device::kRateLetters)) m_cbPtu.AddString(std::wstring(1, static_cast<wchar_t>(letter)));
    m_cbPtu.AddString(kLetterAfterRates);
    kDiscountKinds.FillComboBox(m_cbDiscountKind);
    m_lvLines.InsertColumns(kColumns);
    // Has to come after the combo boxes are filled, since it selects their entry 0, which an empty
    // box does not have.
    OnDefaults();
    return true;
}

// The row and the line number stay used up whatever the printer answers.
void CLBTRSLNdialog::OnAdd() {
    const int lineNo = m_nNextLineNo++;
    AddListRow(lineNo);
    OnSend();
    // Raised only now, because until here the count is also the index of the new row. With two
    // rows in the list the new one goes to index 2, OnSend reads index 2, and then the count
    // becomes 3.
    ++m_nRowCount;
}

void CLBTRSLNdialog::OnDiscountClicked() {
    m_discount.Follow();
    // AddListRow looks at this copy and not at the switch, so each change of the switch has to
    // pass through here.
    m_bDiscount = m_discount.IsOn();
}

void CLBTRSLNdialog::OnDefaults() {
    m_discount.SetChecked(false);
    // Called directly so that m_bDiscount is cleared together with the switch.
    OnDiscountClicked();
    m_cbDiscountKind.SetCurSel(0);
    m_lvLines.DeleteAllItems();
    // Must be reset together with the list: a count left over from the old rows would no longer be
    // the index at which the next row lands.
    m_nRowCount = 0;
    m_btnAdd.Enable(true);
    m_btnRemove.Enable(false);
    m_edName.SetText(kDefaultName);
    m_edQuantity.SetText(kDefaultQuantity);
    m_cbPtu.SetCurSel(0);
    m_edPrice.SetText(kDefaultPrice);
    m_edGross.SetText(kDefaultGross);
    m_edDiscountValue.SetText(L"");
    // Restarts the dialog's own numbering only; nothing is sent to the printer here.
    m_nNextLineNo = 1;
}

// Sends the row that OnAdd has just appended, exactly as the list shows it.
void CLBTRSLNdialog::OnSend() {
    // The library may hold on to the record and its texts until the next line is sent, also
    // after this dialog is gone.
    static CTransactionLineRecord s_record;
    const auto cell = [this](int column) { return m_lvLines.ItemText(m_nRowCount, column); };
    const TransactionLine line{cell(kLineNo), cell(kName),  cell(kQuantity),     cell(kPtu),
                               cell(kPrice),  cell(kGross), cell(kDiscountKind), cell(kDiscountValue)};
    LBTRSLN_PARAMS& params = s_record.Build(line);

    const DeviceFunctionTable& device = m_session.Device();
    // The same record serves both functions; the session's command set is asked again for each
    // line and decides which one receives it.
    const int result = m_session.NewCommandSet() ? device.LBTRSLN(&params) : device.O_LBTRSLN(&params);
    if (result != 0) m_session.ReportDeviceError(L"LBTRSLN !", result);
}

void CLBTRSLNdialog::AddListRow(int lineNo) const {
    m_lvLines.InsertItem(m_nRowCount, std::to_wstring(lineNo));
    m_lvLines.SetItemText(m_nRowCount, kName, m_edName.Text());
    m_lvLines.SetItemText(m_nRowCount, kQuantity, m_edQuantity.Text());
    m_lvLines.SetItemText(m_nRowCount, kPtu, m_cbPtu.Text());
    m_lvLines.SetItemText(m_nRowCount, kPrice, m_edPrice.Text());
    m_lvLines.SetItemText(m_nRowCount, kGross, m_edGross.Text());
    // Without a discount the last two cells stay unset, even if the discount fields still hold
    // text from an earlier line.
    if (!m_bDiscount) return;
    m_lvLines.SetItemText(m_nRowCount, kDiscountKind, m_cbDiscountKind.Text());
    m_lvLines.SetItemText(m_nRowCount, kDiscountValue, m_edDiscountValue.Text());
}
