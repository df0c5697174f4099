#include "sale/CLBTRSLNdialog.h"

#include <string>

#include "device/Cp1250.h"
#include "device/ScanDecimal.h"
#include "resources/resource.h"
#include "sale/LineDiscountKind.h"

namespace {
constexpr const wchar_t* kPtuLetters[] = {L"A", L"B", L"C", L"D", L"E", L"F", L"G", L"Z"};
// The last kind ends with a blank: it is shown and sent as it stands.
constexpr const wchar_t* kDiscountKinds[] = {L"Rab. %", L"Rab. kw.", L"Dopł. %", L"Dopł. kw. "};

struct Column {
    const wchar_t* heading;
    const wchar_t* widthTemplate;   // the column is as wide as the list view measures this
};
constexpr Column kColumns[] = {
    {L"Nr.", L"__Nr__"},         {L"Nazwa", L"___Nazwa__"},     {L"Ilość", L"__Ilość_"},
    {L"Ptu", L"_Ptu_"},          {L"Cena", L"__Cena__"},        {L"Brutto", L"__Brutto__"},
    {L"Rab. rodz.", L"_Rab. rodz._"}, {L"Rab. wart.", L"_Rab. wart._"},
};
constexpr int kColumnCount = static_cast<int>(std::size(kColumns));
enum ColumnIndex { kLineNo, kName, kQuantity, kPtu, kPrice, kGross, kDiscountKind, kDiscountValue };

constexpr const wchar_t* kDefaultName = L"towar1";
constexpr const wchar_t* kDefaultQuantity = L"10";
constexpr const wchar_t* kDefaultPrice = L"1.20";
constexpr const wchar_t* kDefaultGross = L"12";
}  // namespace

const fw::MessageMap<CLBTRSLNdialog> CLBTRSLNdialog::kMessages{
    .commands = {{IDC_LBTRSLN_ADD, BN_CLICKED, &CLBTRSLNdialog::OnAdd},
                 {IDC_LBTRSLN_DISCOUNT, BN_CLICKED, &CLBTRSLNdialog::OnDiscountClicked},
                 {IDC_LBTRSLN_DEFAULTS, BN_CLICKED, &CLBTRSLNdialog::OnDefaults},
                 {IDC_LBTRSLN_SEND, BN_CLICKED, &CLBTRSLNdialog::OnSend},
                 {IDC_CLOSE, BN_CLICKED, &CLBTRSLNdialog::OnClose}},
};

bool CLBTRSLNdialog::OnInitDialog() {
    m_btnCancel.Attach(Item(IDCANCEL));
    m_grpDiscount.Attach(Item(IDC_LBTRSLN_DISCOUNT_GROUP));
    m_chkDiscount.Attach(Item(IDC_LBTRSLN_DISCOUNT));
    m_cbPtu.Attach(Item(IDC_LBTRSLN_PTU));
    m_edDiscountValue.Attach(Item(IDC_LBTRSLN_DISCOUNT_VALUE));
    m_cbDiscountKind.Attach(Item(IDC_LBTRSLN_DISCOUNT_KIND));
    m_lvLines.Attach(Item(IDC_LBTRSLN_LINES));
    m_btnAdd.Attach(Item(IDC_LBTRSLN_ADD));
    m_btnRemove.Attach(Item(IDC_LBTRSLN_REMOVE));
    m_stDiscountKind.Attach(Item(IDC_LBTRSLN_DISCOUNT_KIND_LABEL));
    m_stDiscountValue.Attach(Item(IDC_LBTRSLN_DISCOUNT_VALUE_LABEL));
    m_edName.Attach(Item(IDC_LBTRSLN_NAME));
    m_edQuantity.Attach(Item(IDC_LBTRSLN_QUANTITY));
    m_edPrice.Attach(Item(IDC_LBTRSLN_PRICE));
    m_edGross.Attach(Item(IDC_LBTRSLN_GROSS));
    DisableCancelButton();

    for (const wchar_t* letter : kPtuLetters) m_cbPtu.AddString(letter);
    for (const wchar_t* kind : kDiscountKinds) m_cbDiscountKind.AddString(kind);
    for (int index = 0; index < kColumnCount; ++index) {
        const Column& column = kColumns[index];
        m_lvLines.InsertColumn(index, column.heading, LVCFMT_RIGHT, m_lvLines.StringWidth(column.widthTemplate));
    }
    OnDefaults();
    return true;
}

// The row and the line number stay used up whatever the printer answers.
void CLBTRSLNdialog::OnAdd() {
    const int lineNo = m_nNextLineNo++;
    AddListRow(lineNo);
    OnSend();
    ++m_nRowCount;
}

void CLBTRSLNdialog::OnDiscountClicked() {
    m_bDiscount = m_chkDiscount.IsChecked();
    m_edDiscountValue.Enable(m_bDiscount);
    m_grpDiscount.Enable(m_bDiscount);
    m_stDiscountValue.Enable(m_bDiscount);
    m_stDiscountKind.Enable(m_bDiscount);
    m_cbDiscountKind.Enable(m_bDiscount);
}

void CLBTRSLNdialog::OnDefaults() {
    m_chkDiscount.SetChecked(false);
    OnDiscountClicked();
    m_cbDiscountKind.SetCurSel(0);
    m_lvLines.DeleteAllItems();
    m_nRowCount = 0;
    m_btnAdd.Enable(true);
    m_btnRemove.Enable(false);
    m_edName.SetText(kDefaultName);
    m_edQuantity.SetText(kDefaultQuantity);
    m_cbPtu.SetCurSel(0);
    m_edPrice.SetText(kDefaultPrice);
    m_edGross.SetText(kDefaultGross);
    m_edDiscountValue.SetText(L"");
    m_nNextLineNo = 1;
}

// Sends the row that OnAdd has just appended, exactly as the list shows it.
void CLBTRSLNdialog::OnSend() {
    // The library may hold on to the record and its texts until the next line is sent, also
    // after this dialog is gone.
    static std::string s_texts[kColumnCount];
    static int s_lineNo = 0;
    static LBTRSLN_PARAMS s_params{};

    std::wstring row[kColumnCount];
    for (int column = 0; column < kColumnCount; ++column) row[column] = m_lvLines.ItemText(m_nRowCount, column);
    if (const auto lineNo = ScanDecimal(row[kLineNo])) s_lineNo = *lineNo;
    const std::uint8_t discountKind = LineDiscountKind(row[kDiscountKind], row[kDiscountValue]);
    if (discountKind == 0) row[kDiscountValue] = L"0";
    for (int column = 0; column < kColumnCount; ++column) s_texts[column] = ToCp1250(row[column]);

    s_params.lineNo = static_cast<std::uint8_t>(s_lineNo & 0xFF);
    s_params.discountKind = discountKind;
    s_params.name = s_texts[kName].c_str();
    s_params.quantity = {0, s_texts[kQuantity].c_str()};
    s_params.ptu = s_texts[kPtu].empty() ? '\0' : s_texts[kPtu].front();
    s_params.price = {0, s_texts[kPrice].c_str()};
    s_params.gross = {0, s_texts[kGross].c_str()};
    s_params.discountValue = {0, s_texts[kDiscountValue].c_str()};

    const DeviceFunctionTable& device = m_session.Device();
    const int result = m_session.NewCommandSet() ? device.LBTRSLN(&s_params) : device.O_LBTRSLN(&s_params);
    if (result != 0) m_session.ReportDeviceError(L"LBTRSLN !", result);
}

void CLBTRSLNdialog::AddListRow(int lineNo) const {
    m_lvLines.InsertItem(m_nRowCount, std::to_wstring(lineNo));
    m_lvLines.SetItemText(m_nRowCount, kName, m_edName.Text());
    m_lvLines.SetItemText(m_nRowCount, kQuantity, m_edQuantity.Text());
    m_lvLines.SetItemText(m_nRowCount, kPtu, m_cbPtu.Text());
    m_lvLines.SetItemText(m_nRowCount, kPrice, m_edPrice.Text());
    m_lvLines.SetItemText(m_nRowCount, kGross, m_edGross.Text());
    if (!m_bDiscount) return;
    m_lvLines.SetItemText(m_nRowCount, kDiscountKind, m_cbDiscountKind.Text());
    m_lvLines.SetItemText(m_nRowCount, kDiscountValue, m_edDiscountValue.Text());
}
