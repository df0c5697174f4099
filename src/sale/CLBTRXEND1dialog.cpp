/*
 * Gathers everything that closes a receipt from one large form and sends it in a single LBTRXEND1
 * call, or cancels the transaction with only the register and cashier texts. Optional parts hang
 * on switches: a click lets the group follow its checkbox, and ReadTransactionEnd asks the same
 * switch whether to take the part. Payments and both kinds of deposit are gathered row by row in
 * lists before the send. OnInitDialog must attach the groups, fill the combo boxes and insert the
 * columns before it calls OnDefaults, which already adds sample rows.
 */
#include "sale/CLBTRXEND1dialog.h"

#include <string>
#include <vector>

#include "resources/resource.h"
#include "sale/DiscountKind.h"
#include "sale/PaymentKind.h"
#include "sale/TransactionCancelTexts.h"

namespace {
// The three field ids stand in the order kind, name, amount. The same order holds for
// kPaymentColumns, for the field numbers 1 and 2 below and for the unpacking of Rows() in
// ReadTransactionEnd, so a change here has to be made in all of them.
constexpr fw::CListGroup::Ids kPaymentIds{
    IDC_LBTRXEND1_PAYMENTS_ON,
    {IDC_LBTRXEND1_PAYMENT_KIND, IDC_LBTRXEND1_PAYMENT_NAME, IDC_LBTRXEND1_PAYMENT_AMOUNT},
    IDC_LBTRXEND1_PAYMENT_ADD,
    IDC_LBTRXEND1_PAYMENT_REMOVE,
    IDC_LBTRXEND1_PAYMENTS,
    {IDC_LBTRXEND1_PAYMENT_KIND_LABEL, IDC_LBTRXEND1_PAYMENT_NAME_LABEL, IDC_LBTRXEND1_PAYMENT_AMOUNT_LABEL,
     IDC_LBTRXEND1_PAYMENT_GROUP},
};
// Number, quantity, amount: the order in which Deposits() unpacks a row and kDepositColumns names
// it. kReturnedIds has to keep it too, as both lists share that function and those columns.
constexpr fw::CListGroup::Ids kTakenIds{
    IDC_LBTRXEND1_TAKEN_ON,
    {IDC_LBTRXEND1_TAKEN_NUMBER, IDC_LBTRXEND1_TAKEN_QUANTITY, IDC_LBTRXEND1_TAKEN_AMOUNT},
    IDC_LBTRXEND1_TAKEN_ADD,
    IDC_LBTRXEND1_TAKEN_REMOVE,
    IDC_LBTRXEND1_TAKEN_LIST,
    {IDC_LBTRXEND1_TAKEN_NUMBER_LABEL, IDC_LBTRXEND1_TAKEN_QUANTITY_LABEL, IDC_LBTRXEND1_TAKEN_AMOUNT_LABEL,
     IDC_LBTRXEND1_TAKEN_GROUP},
};
constexpr fw::CListGroup::Ids kReturnedIds{
    IDC_LBTRXEND1_RETURNED_ON,
    {IDC_LBTRXEND1_RETURNED_NUMBER, IDC_LBTRXEND1_RETURNED_QUANTITY, IDC_LBTRXEND1_RETURNED_AMOUNT},
    IDC_LBTRXEND1_RETURNED_ADD,
    IDC_LBTRXEND1_RETURNED_REMOVE,
    IDC_LBTRXEND1_RETURNED_LIST,
    {IDC_LBTRXEND1_RETURNED_NUMBER_LABEL, IDC_LBTRXEND1_RETURNED_QUANTITY_LABEL, IDC_LBTRXEND1_RETURNED_AMOUNT_LABEL,
     IDC_LBTRXEND1_RETURNED_GROUP},
};

constexpr fw::CListView::Column kPaymentColumns[] = {
    {L"Rodzaj", L"_Rodzaj_"}, {L"Nazwa", L"____Nazwa____"}, {L"Kwota", L"__Kwota__"}};
constexpr fw::CListView::Column kDepositColumns[] = {
    {L"Numer", L"__Numer__"}, {L"Ilosc", L"__Ilosc__"}, {L"Kwota", L"__Kwota__"}};

// The fields of a payment form row after its kind.
constexpr int kPaymentNameField = 1;
constexpr int kPaymentAmountField = 2;

// These limits come from the record's own constants, so a change of its capacity reaches the form
// without a second edit. They are cast to int because the groups' row numbers and counts are int
// here.
constexpr int kLineCount = static_cast<int>(CTransactionEndRecord::kLineCount);
constexpr int kMaxPayments = static_cast<int>(CTransactionEndRecord::kMaxPayments);
constexpr int kMaxDeposits = static_cast<int>(CTransactionEndRecord::kMaxRows);

// Copies the rows in list order; an empty list gives an empty vector. It does not look at the
// list's switch, so the caller has to check that first.
std::vector<DepositEntry> Deposits(const fw::CListGroup& list) {
    std::vector<DepositEntry> rows;
    for (auto& [number, quantity, amount] : list.Rows()) rows.push_back({number, quantity, amount});
    return rows;
}
}  // namespace

const UINT CLBTRXEND1dialog::kTemplateId = IDD_LBTRXEND1;

// The templated handlers take the group as a member pointer, so one function body serves all
// groups of a kind and a new group needs only its entries here. UDN_DELTAPOS arrives before the
// spin has moved, so at that moment the control still reports its old position.
const fw::MessageMap<CLBTRXEND1dialog> CLBTRXEND1dialog::kMessages{
    .commands = {{IDC_LBTRXEND1_SYSTEM_NUMBER_ON, BN_CLICKED, &CLBTRXEND1dialog::FollowSwitch<&CLBTRXEND1dialog::m_systemNumber>},
                 {IDC_LBTRXEND1_DISCOUNT_ON, BN_CLICKED, &CLBTRXEND1dialog::FollowSwitch<&CLBTRXEND1dialog::m_discount>},
                 {IDC_LBTRXEND1_PAID_ON, BN_CLICKED, &CLBTRXEND1dialog::FollowSwitch<&CLBTRXEND1dialog::m_paid>},
                 {IDC_LBTRXEND1_CHANGE_ON, BN_CLICKED, &CLBTRXEND1dialog::FollowSwitch<&CLBTRXEND1dialog::m_change>},
                 {IDC_LBTRXEND1_PAYMENTS_ON, BN_CLICKED, &CLBTRXEND1dialog::FollowSwitch<&CLBTRXEND1dialog::m_payments>},
                 {IDC_LBTRXEND1_TAKEN_ON, BN_CLICKED, &CLBTRXEND1dialog::FollowSwitch<&CLBTRXEND1dialog::m_depositsTaken>},
                 {IDC_LBTRXEND1_RETURNED_ON, BN_CLICKED,
                  &CLBTRXEND1dialog::FollowSwitch<&CLBTRXEND1dialog::m_depositsReturned>},
                 {IDC_LBTRXEND1_DEFAULTS, BN_CLICKED, &CLBTRXEND1dialog::OnDefaults},
                 {IDC_LBTRXEND1_SEND, BN_CLICKED, &CLBTRXEND1dialog::OnSend},
                 {IDC_CLOSE, BN_CLICKED, &CLBTRXEND1dialog::OnClose},
                 {IDC_LBTRXEND1_LINES_ON, BN_CLICKED, &CLBTRXEND1dialog::FollowSwitch<&CLBTRXEND1dialog::m_lines>},
                 {IDC_LBTRXEND1_PAYMENT_ADD, BN_CLICKED, &CLBTRXEND1dialog::AddListRow<&CLBTRXEND1dialog::m_payments>},
                 {IDC_LBTRXEND1_PAYMENT_REMOVE, BN_CLICKED,
                  &CLBTRXEND1dialog::RemoveListRow<&CLBTRXEND1dialog::m_payments>},
                 {IDC_LBTRXEND1_TAKEN_ADD, BN_CLICKED, &CLBTRXEND1dialog::AddListRow<&CLBTRXEND1dialog::m_depositsTaken>},
                 {IDC_LBTRXEND1_TAKEN_REMOVE, BN_CLICKED,
                  &CLBTRXEND1dialog::RemoveListRow<&CLBTRXEND1dialog::m_depositsTaken>},
                 {IDC_LBTRXEND1_RETURNED_ADD, BN_CLICKED,
                  &CLBTRXEND1dialog::AddListRow<&CLBTRXEND1dialog::m_depositsReturned>},
                 {IDC_LBTRXEND1_RETURNED_REMOVE, BN_CLICKED,
                  &CLBTRXEND1dialog::RemoveListRow<&CLBTRXEND1dialog::m_depositsReturned>},
                 {IDC_LBTRXEND1_CANCEL_TRANSACTION, BN_CLICKED, &CLBTRXEND1dialog::OnCancelTransaction}},
    .notifications = {{IDC_LBTRXEND1_LINE_COUNT_SPIN, UDN_DELTAPOS, &CLBTRXEND1dialog::FollowSpin<&CLBTRXEND1dialog::m_lines>}},
};

// "CAN" stays enabled: Enter outside a push button, and Esc, close the dialog.
bool CLBTRXEND1dialog::OnInitDialog() {
    AttachItems({{IDC_LBTRXEND1_REGISTER_NO, m_edRegisterNo}, {IDC_LBTRXEND1_CASHIER, m_edCashier},
                 {IDC_LBTRXEND1_SYSTEM_NUMBER, m_edSystemNumber},
                 {IDC_LBTRXEND1_LINE1, m_edLines[0]}, {IDC_LBTRXEND1_LINE2, m_edLines[1]},
                 {IDC_LBTRXEND1_LINE3, m_edLines[2]},
                 {IDC_LBTRXEND1_TOTAL, m_edTotal}, {IDC_LBTRXEND1_DSP, m_edDsp},
                 {IDC_LBTRXEND1_DISCOUNT_KIND, m_cbDiscountKind}, {IDC_LBTRXEND1_DISCOUNT_VALUE, m_edDiscountValue},
                 {IDC_LBTRXEND1_PAID, m_edPaid}, {IDC_LBTRXEND1_CHANGE, m_edChange},
                 {IDC_LBTRXEND1_PAYMENT_KIND, m_cbPaymentKind}});
    m_systemNumber.Attach(*this, IDC_LBTRXEND1_SYSTEM_NUMBER_ON,
                          {IDC_LBTRXEND1_SYSTEM_NUMBER, IDC_LBTRXEND1_SYSTEM_NUMBER_LABEL});
    // The callback switches one edit per row. It indexes m_edLines without a bounds check, which
    // holds because the row limit passed here and the array size both come from
    // CTransactionEndRecord::kLineCount.
    m_lines.Attach(*this, IDC_LBTRXEND1_LINES_ON,
                   {IDC_LBTRXEND1_LINE_COUNT_SPIN, IDC_LBTRXEND1_LINE_COUNT_LABEL, IDC_LBTRXEND1_LINE_COUNT},
                   IDC_LBTRXEND1_LINE_COUNT_SPIN, kLineCount,
                   [this](int row, bool inUse) { m_edLines[static_cast<std::size_t>(row)].Enable(inUse); });
    m_discount.Attach(*this, IDC_LBTRXEND1_DISCOUNT_ON,
                      {IDC_LBTRXEND1_DISCOUNT_VALUE, IDC_LBTRXEND1_DISCOUNT_GROUP, IDC_LBTRXEND1_DISCOUNT_VALUE_LABEL,
                       IDC_LBTRXEND1_DISCOUNT_KIND_LABEL, IDC_LBTRXEND1_DISCOUNT_KIND});
    m_paid.Attach(*this, IDC_LBTRXEND1_PAID_ON, {IDC_LBTRXEND1_PAID, IDC_LBTRXEND1_PAID_LABEL});
    m_change.Attach(*this, IDC_LBTRXEND1_CHANGE_ON, {IDC_LBTRXEND1_CHANGE, IDC_LBTRXEND1_CHANGE_LABEL});
    m_payments.Attach(*this, kPaymentIds, kMaxPayments);
    m_depositsTaken.Attach(*this, kTakenIds, kMaxDeposits);
    m_depositsReturned.Attach(*this, kReturnedIds, kMaxDeposits);

    // Both boxes need their entries before OnDefaults runs: it selects entries 0 and 1 of the
    // payment kinds and entry 0 of the discount kinds.
    kPaymentKinds.FillComboBox(m_cbPaymentKind);
    kDiscountKinds.FillComboBox(m_cbDiscountKind);
    m_lines.Spin().TakeArrowKeys();
    // Set once, here, at the highest count, so the first time the switch is ticked all the extra
    // lines come into use.
    m_lines.Spin().SetPos(kLineCount);
    m_payments.InsertColumns(kPaymentColumns);
    m_depositsTaken.InsertColumns(kDepositColumns);
    m_depositsReturned.InsertColumns(kDepositColumns);
    OnDefaults();
    return true;
}

// The spin keeps its position; the payment fields keep the second sample row's texts.
void CLBTRXEND1dialog::OnDefaults() {
    m_edRegisterNo.SetText(L"Kasa 1");
    m_edCashier.SetText(L"Kasjer 1");
    m_edSystemNumber.SetText(L"nr1");
    m_systemNumber.SetChecked(true);

    for (const fw::CControl& line : m_edLines) line.SetText(L"");
    m_lines.SetChecked(false);

    // Emptied first, or each press of the defaults button would add the two sample rows to those
    // already there.
    m_payments.Clear();
    m_cbPaymentKind.SetCurSel(0);
    m_payments.SetField(kPaymentNameField, L"visa");
    m_payments.SetField(kPaymentAmountField, L"10");
    // AddRow takes its texts from the form's fields, so each sample is put into the fields first
    // and then added. The two amounts, 10 and 2, make up the 12 set as the total further down.
    m_payments.AddRow();
    m_cbPaymentKind.SetCurSel(1);
    m_payments.SetField(kPaymentNameField, L"czek");
    m_payments.SetField(kPaymentAmountField, L"2");
    m_payments.AddRow();
    m_payments.SetChecked(true);

    // Both deposit lists start empty and switched off. Their entry fields are cleared as well, as
    // no sample row is added that would overwrite them.
    for (const fw::CListGroup* deposits : {&m_depositsTaken, &m_depositsReturned}) {
        deposits->Clear();
        deposits->ClearFields();
        deposits->SetChecked(false);
    }

    m_edTotal.SetText(L"12");
    m_edDsp.SetText(L"12");

    m_cbDiscountKind.SetCurSel(0);
    m_edDiscountValue.SetText(L"");
    m_discount.SetChecked(false);

    m_edPaid.SetText(L"");
    m_paid.SetChecked(false);

    m_edChange.SetText(L"");
    m_change.SetChecked(false);
}

// Lines beyond the count are not read: they keep what the last confirm sent.
TransactionEnd CLBTRXEND1dialog::ReadTransactionEnd() const {
    TransactionEnd end;
    end.registerNo = m_edRegisterNo.Text();
    end.cashier = m_edCashier.Text();
    // A part whose switch is off is left as TransactionEnd starts it, even if its field still
    // holds text. The default "nr1", for example, stays in the edit after the switch is cleared
    // but does not go into the result.
    if (m_systemNumber.IsOn()) end.systemNumber = m_edSystemNumber.Text();
    // With a count of 2, edits 0 and 1 are appended in that order. An empty edit within the count
    // still adds an empty line, so the number of lines sent matches the count.
    for (int line = 0; line < m_lines.Count(); ++line) end.lines.push_back(m_edLines[static_cast<std::size_t>(line)].Text());
    if (m_payments.IsOn())
        for (auto& [kind, name, amount] : m_payments.Rows()) end.payments.push_back({kind, name, amount});
    // The switch decides, not the rows: deposits entered earlier stay in the list but are left out
    // while it is off.
    if (m_depositsTaken.IsOn()) end.depositsTaken = Deposits(m_depositsTaken);
    if (m_depositsReturned.IsOn()) end.depositsReturned = Deposits(m_depositsReturned);
    // The amounts are passed on as typed; this method neither checks them nor compares the total
    // with the payments.
    end.total = m_edTotal.Text();
    end.dsp = m_edDsp.Text();
    if (m_discount.IsOn()) end.discount = EndDiscount{m_cbDiscountKind.Text(), m_edDiscountValue.Text()};
    if (m_paid.IsOn()) end.paid = m_edPaid.Text();
    if (m_change.IsOn()) end.change = m_edChange.Text();
    return end;
}

// Whatever the answer, the dialog keeps every field and list for a correction or the next receipt.
void CLBTRXEND1dialog::OnSend() {
    // The library may hold on to the record and everything it points to until the next confirm,
    // also after this dialog is gone.
    static CTransactionEndRecord s_record;
    // The TransactionEnd is a temporary that ends with this statement, while the library may need
    // the texts for longer. Whatever Build leaves in s_record must therefore be its own copy and
    // never point into the argument.
    const int result = m_session.Device().LBTRXEND1(&s_record.Build(ReadTransactionEnd()));
    if (result != 0) m_session.ReportDeviceError(L"LBTRXEND1 !", result);
}

// Empty texts are sent as they stand.
void CLBTRXEND1dialog::OnCancelTransaction() {
    // The library may hold on to the texts until the next cancel, also after this dialog is gone.
    static CTransactionCancelTexts s_texts;
    // Only these two fields matter for a cancel; switches and lists are not read, and the form is
    // left as it was. The texts are built anew on each call, so later edits to the fields count.
    const CancelArguments arguments = s_texts.Build(m_edRegisterNo.Text(), m_edCashier.Text());
    const int result = m_session.Device().LBTREXITCAN(arguments.registerNo, arguments.cashier);
    if (result != 0) m_session.ReportDeviceError(L"LBTREXITCAN !", result);
}
