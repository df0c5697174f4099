#include "sale/CLBTRXEND1dialog.h"

#include <algorithm>
#include <string>
#include <vector>

#include "device/Cp1250.h"
#include "resources/resource.h"
#include "sale/TransactionEndRecord.h"

namespace {
constexpr int kLineEdits[] = {IDC_LBTRXEND1_LINE1, IDC_LBTRXEND1_LINE2, IDC_LBTRXEND1_LINE3};
constexpr int kMaxLines = static_cast<int>(std::size(kLineEdits));

constexpr const wchar_t* kPaymentKinds[] = {L"Karta", L"Czek", L"Bon", L"Kredyt", L"Inna"};
// The last kind ends with a blank: it is shown and coded as it stands.
constexpr const wchar_t* kDiscountKinds[] = {L"Rab. %", L"Rab. kw.", L"Dopł. %", L"Dopł. kw. "};

constexpr CEntryListGroup::Ids kPaymentIds{
    IDC_LBTRXEND1_PAYMENTS_ON,
    {IDC_LBTRXEND1_PAYMENT_KIND, IDC_LBTRXEND1_PAYMENT_NAME, IDC_LBTRXEND1_PAYMENT_AMOUNT},
    IDC_LBTRXEND1_PAYMENT_ADD,
    IDC_LBTRXEND1_PAYMENT_REMOVE,
    IDC_LBTRXEND1_PAYMENTS,
    {IDC_LBTRXEND1_PAYMENT_KIND_LABEL, IDC_LBTRXEND1_PAYMENT_NAME_LABEL, IDC_LBTRXEND1_PAYMENT_AMOUNT_LABEL,
     IDC_LBTRXEND1_PAYMENT_GROUP},
};
constexpr CEntryListGroup::Ids kTakenIds{
    IDC_LBTRXEND1_TAKEN_ON,
    {IDC_LBTRXEND1_TAKEN_NUMBER, IDC_LBTRXEND1_TAKEN_QUANTITY, IDC_LBTRXEND1_TAKEN_AMOUNT},
    IDC_LBTRXEND1_TAKEN_ADD,
    IDC_LBTRXEND1_TAKEN_REMOVE,
    IDC_LBTRXEND1_TAKEN_LIST,
    {IDC_LBTRXEND1_TAKEN_NUMBER_LABEL, IDC_LBTRXEND1_TAKEN_QUANTITY_LABEL, IDC_LBTRXEND1_TAKEN_AMOUNT_LABEL,
     IDC_LBTRXEND1_TAKEN_GROUP},
};
constexpr CEntryListGroup::Ids kReturnedIds{
    IDC_LBTRXEND1_RETURNED_ON,
    {IDC_LBTRXEND1_RETURNED_NUMBER, IDC_LBTRXEND1_RETURNED_QUANTITY, IDC_LBTRXEND1_RETURNED_AMOUNT},
    IDC_LBTRXEND1_RETURNED_ADD,
    IDC_LBTRXEND1_RETURNED_REMOVE,
    IDC_LBTRXEND1_RETURNED_LIST,
    {IDC_LBTRXEND1_RETURNED_NUMBER_LABEL, IDC_LBTRXEND1_RETURNED_QUANTITY_LABEL, IDC_LBTRXEND1_RETURNED_AMOUNT_LABEL,
     IDC_LBTRXEND1_RETURNED_GROUP},
};

constexpr CEntryListGroup::Column kPaymentColumns[] = {
    {L"Rodzaj", L"_Rodzaj_"}, {L"Nazwa", L"____Nazwa____"}, {L"Kwota", L"__Kwota__"}};
constexpr CEntryListGroup::Column kDepositColumns[] = {
    {L"Numer", L"__Numer__"}, {L"Ilosc", L"__Ilosc__"}, {L"Kwota", L"__Kwota__"}};

// The fields of a payment form row after its kind.
constexpr int kPaymentNameField = 1;
constexpr int kPaymentAmountField = 2;

constexpr int kMaxDeposits = static_cast<int>(CTransactionEndRecord::kMaxRows);

std::vector<PaymentForm> PaymentForms(const CEntryListGroup& list, int count) {
    std::vector<PaymentForm> rows;
    for (int row = 0; row < count; ++row) {
        auto [kind, name, amount] = list.RowTexts(row);
        rows.push_back({std::move(kind), std::move(name), std::move(amount)});
    }
    return rows;
}

std::vector<DepositEntry> Deposits(const CEntryListGroup& list, int count) {
    std::vector<DepositEntry> rows;
    for (int row = 0; row < count; ++row) {
        auto [number, quantity, amount] = list.RowTexts(row);
        rows.push_back({std::move(number), std::move(quantity), std::move(amount)});
    }
    return rows;
}
}  // namespace

const fw::MessageMap<CLBTRXEND1dialog> CLBTRXEND1dialog::kMessages{
    .commands = {{IDC_LBTRXEND1_SYSTEM_NUMBER_ON, BN_CLICKED, &CLBTRXEND1dialog::OnSystemNumberClicked},
                 {IDC_LBTRXEND1_DISCOUNT_ON, BN_CLICKED, &CLBTRXEND1dialog::OnDiscountClicked},
                 {IDC_LBTRXEND1_PAID_ON, BN_CLICKED, &CLBTRXEND1dialog::OnPaidClicked},
                 {IDC_LBTRXEND1_CHANGE_ON, BN_CLICKED, &CLBTRXEND1dialog::OnChangeClicked},
                 {IDC_LBTRXEND1_PAYMENTS_ON, BN_CLICKED, &CLBTRXEND1dialog::OnPaymentsClicked},
                 {IDC_LBTRXEND1_TAKEN_ON, BN_CLICKED, &CLBTRXEND1dialog::OnDepositsTakenClicked},
                 {IDC_LBTRXEND1_RETURNED_ON, BN_CLICKED, &CLBTRXEND1dialog::OnDepositsReturnedClicked},
                 {IDC_LBTRXEND1_DEFAULTS, BN_CLICKED, &CLBTRXEND1dialog::OnDefaults},
                 {IDC_LBTRXEND1_SEND, BN_CLICKED, &CLBTRXEND1dialog::OnSend},
                 {IDC_CLOSE, BN_CLICKED, &CLBTRXEND1dialog::OnClose},
                 {IDC_LBTRXEND1_LINES_ON, BN_CLICKED, &CLBTRXEND1dialog::OnLinesClicked},
                 {IDC_LBTRXEND1_PAYMENT_ADD, BN_CLICKED, &CLBTRXEND1dialog::OnAddPayment},
                 {IDC_LBTRXEND1_PAYMENT_REMOVE, BN_CLICKED, &CLBTRXEND1dialog::OnRemovePayment},
                 {IDC_LBTRXEND1_TAKEN_ADD, BN_CLICKED, &CLBTRXEND1dialog::OnAddDepositTaken},
                 {IDC_LBTRXEND1_TAKEN_REMOVE, BN_CLICKED, &CLBTRXEND1dialog::OnRemoveDepositTaken},
                 {IDC_LBTRXEND1_RETURNED_ADD, BN_CLICKED, &CLBTRXEND1dialog::OnAddDepositReturned},
                 {IDC_LBTRXEND1_RETURNED_REMOVE, BN_CLICKED, &CLBTRXEND1dialog::OnRemoveDepositReturned},
                 {IDC_LBTRXEND1_CANCEL_TRANSACTION, BN_CLICKED, &CLBTRXEND1dialog::OnCancelTransaction}},
    .notifications = {{IDC_LBTRXEND1_LINE_COUNT_SPIN, UDN_DELTAPOS, &CLBTRXEND1dialog::OnLinesDeltaPos}},
};

CLBTRXEND1dialog::CLBTRXEND1dialog(const CDeviceSession& session) noexcept
    : m_payments(kPaymentIds, kMaxPayments),
      m_depositsTaken(kTakenIds, kMaxDeposits),
      m_depositsReturned(kReturnedIds, kMaxDeposits),
      m_session(session) {}

// "CAN" stays enabled: Enter outside a push button, and Esc, close the dialog.
bool CLBTRXEND1dialog::OnInitDialog() {
    m_edRegisterNo.Attach(Item(IDC_LBTRXEND1_REGISTER_NO));
    m_edCashier.Attach(Item(IDC_LBTRXEND1_CASHIER));
    m_chkSystemNumber.Attach(Item(IDC_LBTRXEND1_SYSTEM_NUMBER_ON));
    m_edSystemNumber.Attach(Item(IDC_LBTRXEND1_SYSTEM_NUMBER));
    m_chkLines.Attach(Item(IDC_LBTRXEND1_LINES_ON));
    m_spLineCount.Attach(Item(IDC_LBTRXEND1_LINE_COUNT_SPIN));
    for (int line = 0; line < kMaxLines; ++line) m_edLines[line].Attach(Item(kLineEdits[line]));
    m_edTotal.Attach(Item(IDC_LBTRXEND1_TOTAL));
    m_edDsp.Attach(Item(IDC_LBTRXEND1_DSP));
    m_chkDiscount.Attach(Item(IDC_LBTRXEND1_DISCOUNT_ON));
    m_cbDiscountKind.Attach(Item(IDC_LBTRXEND1_DISCOUNT_KIND));
    m_edDiscountValue.Attach(Item(IDC_LBTRXEND1_DISCOUNT_VALUE));
    m_chkPaid.Attach(Item(IDC_LBTRXEND1_PAID_ON));
    m_edPaid.Attach(Item(IDC_LBTRXEND1_PAID));
    m_chkChange.Attach(Item(IDC_LBTRXEND1_CHANGE_ON));
    m_edChange.Attach(Item(IDC_LBTRXEND1_CHANGE));
    m_cbPaymentKind.Attach(Item(IDC_LBTRXEND1_PAYMENT_KIND));
    m_payments.Attach(*this);
    m_depositsTaken.Attach(*this);
    m_depositsReturned.Attach(*this);

    for (const wchar_t* kind : kPaymentKinds) m_cbPaymentKind.AddString(kind);
    for (const wchar_t* kind : kDiscountKinds) m_cbDiscountKind.AddString(kind);
    m_nPaymentCount = 0;
    m_nDepositTakenCount = 0;
    m_nDepositReturnedCount = 0;
    m_spLineCount.TakeArrowKeys();
    m_spLineCount.SetRange(1, kMaxLines);
    m_spLineCount.SetPos(kMaxLines);
    m_payments.InsertColumns(kPaymentColumns);
    m_depositsTaken.InsertColumns(kDepositColumns);
    m_depositsReturned.InsertColumns(kDepositColumns);
    OnDefaults();
    return true;
}

void CLBTRXEND1dialog::OnSystemNumberClicked() {
    EnableItems({IDC_LBTRXEND1_SYSTEM_NUMBER, IDC_LBTRXEND1_SYSTEM_NUMBER_LABEL}, m_chkSystemNumber.IsChecked());
}

void CLBTRXEND1dialog::OnLinesClicked() {
    const bool on = m_chkLines.IsChecked();
    EnableItems({IDC_LBTRXEND1_LINE_COUNT_SPIN, IDC_LBTRXEND1_LINE_COUNT_LABEL, IDC_LBTRXEND1_LINE_COUNT}, on);
    EnableLineEdits(on ? LineCount() : 0);
}

// The spin stays within 1-3 by itself; a step past either end proposes 0 or 4, which
// EnableLineEdits ignores.
LRESULT CLBTRXEND1dialog::OnLinesDeltaPos(NMHDR& header) {
    const auto& change = reinterpret_cast<const NMUPDOWN&>(header);
    const int proposed = change.iPos + change.iDelta;
    if (proposed > 0) EnableLineEdits(proposed);
    return 0;   // allow the change
}

void CLBTRXEND1dialog::EnableLineEdits(int n) const {
    if (n > kMaxLines) return;
    for (int line = 0; line < kMaxLines; ++line) m_edLines[line].Enable(line < n);
}

// Never outside 1-3: the record has three line texts.
int CLBTRXEND1dialog::LineCount() const { return std::clamp(m_spLineCount.Pos().value_or(kMaxLines), 1, kMaxLines); }

void CLBTRXEND1dialog::OnDiscountClicked() {
    EnableItems({IDC_LBTRXEND1_DISCOUNT_VALUE, IDC_LBTRXEND1_DISCOUNT_GROUP, IDC_LBTRXEND1_DISCOUNT_VALUE_LABEL,
                 IDC_LBTRXEND1_DISCOUNT_KIND_LABEL, IDC_LBTRXEND1_DISCOUNT_KIND},
                m_chkDiscount.IsChecked());
}

void CLBTRXEND1dialog::OnPaidClicked() {
    EnableItems({IDC_LBTRXEND1_PAID, IDC_LBTRXEND1_PAID_LABEL}, m_chkPaid.IsChecked());
}

void CLBTRXEND1dialog::OnChangeClicked() {
    EnableItems({IDC_LBTRXEND1_CHANGE, IDC_LBTRXEND1_CHANGE_LABEL}, m_chkChange.IsChecked());
}

void CLBTRXEND1dialog::OnPaymentsClicked() { m_payments.ApplySwitch(m_nPaymentCount); }
void CLBTRXEND1dialog::OnDepositsTakenClicked() { m_depositsTaken.ApplySwitch(m_nDepositTakenCount); }
void CLBTRXEND1dialog::OnDepositsReturnedClicked() { m_depositsReturned.ApplySwitch(m_nDepositReturnedCount); }

void CLBTRXEND1dialog::OnAddPayment() { m_payments.AddRow(m_nPaymentCount); }
void CLBTRXEND1dialog::OnRemovePayment() { m_payments.RemoveLastRow(m_nPaymentCount); }
void CLBTRXEND1dialog::OnAddDepositTaken() { m_depositsTaken.AddRow(m_nDepositTakenCount); }
void CLBTRXEND1dialog::OnRemoveDepositTaken() { m_depositsTaken.RemoveLastRow(m_nDepositTakenCount); }
void CLBTRXEND1dialog::OnAddDepositReturned() { m_depositsReturned.AddRow(m_nDepositReturnedCount); }
void CLBTRXEND1dialog::OnRemoveDepositReturned() { m_depositsReturned.RemoveLastRow(m_nDepositReturnedCount); }

// The spin keeps its position; the payment fields keep the second sample row's texts.
void CLBTRXEND1dialog::OnDefaults() {
    m_edRegisterNo.SetText(L"Kasa 1");
    m_edCashier.SetText(L"Kasjer 1");
    m_edSystemNumber.SetText(L"nr1");
    m_chkSystemNumber.SetChecked(true);
    OnSystemNumberClicked();

    for (const fw::CControl& line : m_edLines) line.SetText(L"");
    m_chkLines.SetChecked(false);
    OnLinesClicked();

    m_payments.Clear(m_nPaymentCount);
    m_cbPaymentKind.SetCurSel(0);
    m_payments.SetField(kPaymentNameField, L"visa");
    m_payments.SetField(kPaymentAmountField, L"10");
    OnAddPayment();
    m_cbPaymentKind.SetCurSel(1);
    m_payments.SetField(kPaymentNameField, L"czek");
    m_payments.SetField(kPaymentAmountField, L"2");
    OnAddPayment();
    m_payments.SetOn(true);
    OnPaymentsClicked();

    m_depositsTaken.Clear(m_nDepositTakenCount);
    m_depositsTaken.ClearFields();
    m_depositsTaken.SetOn(false);
    OnDepositsTakenClicked();

    m_depositsReturned.Clear(m_nDepositReturnedCount);
    m_depositsReturned.ClearFields();
    m_depositsReturned.SetOn(false);
    OnDepositsReturnedClicked();

    m_edTotal.SetText(L"12");
    m_edDsp.SetText(L"12");

    m_cbDiscountKind.SetCurSel(0);
    m_edDiscountValue.SetText(L"");
    m_chkDiscount.SetChecked(false);
    OnDiscountClicked();

    m_edPaid.SetText(L"");
    m_chkPaid.SetChecked(false);
    OnPaidClicked();

    m_edChange.SetText(L"");
    m_chkChange.SetChecked(false);
    OnChangeClicked();
}

// Lines beyond the count are not read: they keep what the last confirm sent.
TransactionEnd CLBTRXEND1dialog::ReadTransactionEnd() const {
    TransactionEnd end;
    end.registerNo = m_edRegisterNo.Text();
    end.cashier = m_edCashier.Text();
    if (m_chkSystemNumber.IsChecked()) end.systemNumber = m_edSystemNumber.Text();
    if (m_chkLines.IsChecked()) {
        const int count = LineCount();
        for (int line = 0; line < count; ++line) end.lines.push_back(m_edLines[line].Text());
    }
    if (m_payments.IsOn()) end.payments = PaymentForms(m_payments, m_nPaymentCount);
    if (m_depositsTaken.IsOn()) end.depositsTaken = Deposits(m_depositsTaken, m_nDepositTakenCount);
    if (m_depositsReturned.IsOn()) end.depositsReturned = Deposits(m_depositsReturned, m_nDepositReturnedCount);
    end.total = m_edTotal.Text();
    end.dsp = m_edDsp.Text();
    if (m_chkDiscount.IsChecked()) end.discount = EndDiscount{m_cbDiscountKind.Text(), m_edDiscountValue.Text()};
    if (m_chkPaid.IsChecked()) end.paid = m_edPaid.Text();
    if (m_chkChange.IsChecked()) end.change = m_edChange.Text();
    return end;
}

// Whatever the answer, the dialog keeps every field and list for a correction or the next receipt.
void CLBTRXEND1dialog::OnSend() {
    // The library may hold on to the record and everything it points to until the next confirm,
    // also after this dialog is gone.
    static CTransactionEndRecord s_record;
    const int result = m_session.Device().LBTRXEND1(&s_record.Build(ReadTransactionEnd()));
    if (result != 0) m_session.ReportDeviceError(L"LBTRXEND1 !", result);
}

// Empty texts are sent as they stand.
void CLBTRXEND1dialog::OnCancelTransaction() {
    static std::string s_registerNo;
    static std::string s_cashier;
    s_registerNo = ToCp1250(m_edRegisterNo.Text());
    s_cashier = ToCp1250(m_edCashier.Text());
    const int result = m_session.Device().LBTREXITCAN(s_registerNo.c_str(), s_cashier.c_str());
    if (result != 0) m_session.ReportDeviceError(L"LBTREXITCAN !", result);
}
