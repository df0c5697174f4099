/*
 * Lets an operator fill in the closing data of a receipt and sends it through O_LBTRXEND, or
 * cancels the transaction through O_LBTREXIT. OnInitDialog first ties the members to their
 * controls and then writes the sample values, since the setters work on attached controls. Each
 * check box decides whether its optional part is used: a click reaches the part through the
 * message map, and ReadTransactionEnd asks the same part whether it is on. On a send the texts
 * pass from the edits into an OlderTransactionEnd and from there into the device record.
 */
#include "sale/CLBTRXENDdialog.h"

#include "resources/resource.h"

namespace {
// Taken from the record, so that the edits, the default texts and the spin's limit follow the
// number of lines it can hold. A larger count also needs more default texts below and more items
// in OnInitDialog.
constexpr std::size_t kLineCount = COlderTransactionEndRecord::kLineCount;
constexpr const wchar_t* kDefaultLines[kLineCount] = {L"Linia 1", L"Linia 2", L"Linia 3",
                                                                       L"Linia 4", L"Linia 5"};

// An absent result means the part is switched off. A part that is on with empty edits still yields
// a payment, with empty texts, so nothing typed is not the same as not sent.
std::optional<NamedPayment> ReadNamedPayment(const fw::CSwitchedGroup& part, const fw::CControl& name,
                                             const fw::CControl& amount) {
    if (!part.IsOn()) return std::nullopt;
    return NamedPayment{name.Text(), amount.Text()};
}

// The counterpart of ReadNamedPayment for parts with a single edit; the text is passed on as
// typed, without a check that it is a number.
std::optional<std::wstring> ReadAmount(const fw::CSwitchedGroup& part, const fw::CControl& amount) {
    if (!part.IsOn()) return std::nullopt;
    return amount.Text();
}
}  // namespace

const UINT CLBTRXENDdialog::kTemplateId = IDD_LBTRXEND;

// FollowSwitch and FollowSpin take a pointer to the part's member as a template argument, so each
// check box gets a handler bound to its own part. A new switched part needs a row here as well as
// an Attach call in OnInitDialog, or no handler runs when its box is clicked.
const fw::MessageMap<CLBTRXENDdialog> CLBTRXENDdialog::kMessages{
    .commands = {{IDC_LBTRXEND_SEND, BN_CLICKED, &CLBTRXENDdialog::OnSend},
                 {IDC_LBTRXEND_DEFAULTS, BN_CLICKED, &CLBTRXENDdialog::OnDefaults},
                 {IDC_LBTRXEND_LINES_ON, BN_CLICKED, &CLBTRXENDdialog::FollowSwitch<&CLBTRXENDdialog::m_lines>},
                 {IDC_LBTRXEND_PAID_ON, BN_CLICKED, &CLBTRXENDdialog::FollowSwitch<&CLBTRXENDdialog::m_paid>},
                 {IDC_LBTRXEND_CHANGE_ON, BN_CLICKED, &CLBTRXENDdialog::FollowSwitch<&CLBTRXENDdialog::m_change>},
                 {IDC_LBTRXEND_CARD_ON, BN_CLICKED, &CLBTRXENDdialog::FollowSwitch<&CLBTRXENDdialog::m_card>},
                 {IDC_LBTRXEND_CHEQUE_ON, BN_CLICKED, &CLBTRXENDdialog::FollowSwitch<&CLBTRXENDdialog::m_cheque>},
                 {IDC_LBTRXEND_VOUCHER_ON, BN_CLICKED, &CLBTRXENDdialog::FollowSwitch<&CLBTRXENDdialog::m_voucher>},
                 {IDC_LBTRXEND_DISCOUNT_ON, BN_CLICKED, &CLBTRXENDdialog::FollowSwitch<&CLBTRXENDdialog::m_discount>},
                 {IDC_LBTRXEND_DEPOSIT_TAKEN_ON, BN_CLICKED,
                  &CLBTRXENDdialog::FollowSwitch<&CLBTRXENDdialog::m_depositTaken>},
                 {IDC_LBTRXEND_DEPOSIT_RETURNED_ON, BN_CLICKED,
                  &CLBTRXENDdialog::FollowSwitch<&CLBTRXENDdialog::m_depositReturned>},
                 {IDC_LBTRXEND_CLOSE, BN_CLICKED, &CLBTRXENDdialog::OnClose},
                 {IDC_LBTRXEND_CANCEL_TRANSACTION, BN_CLICKED, &CLBTRXENDdialog::OnCancelTransaction}},
    .notifications = {{IDC_LBTRXEND_LINE_COUNT_SPIN, UDN_DELTAPOS, &CLBTRXENDdialog::FollowSpin<&CLBTRXENDdialog::m_lines>}},
};

// "CAN" stays enabled here: Enter outside a push button and Esc close the dialog.
bool CLBTRXENDdialog::OnInitDialog() {
    AttachItems({{IDC_LBTRXEND_CODE, m_edCode}, {IDC_LBTRXEND_TOTAL, m_edTotal},
                 {IDC_LBTRXEND_LINE1, m_edLines[0]}, {IDC_LBTRXEND_LINE2, m_edLines[1]},
                 {IDC_LBTRXEND_LINE3, m_edLines[2]}, {IDC_LBTRXEND_LINE4, m_edLines[3]},
                 {IDC_LBTRXEND_LINE5, m_edLines[4]},
                 {IDC_LBTRXEND_DISCOUNT, m_rbDiscount}, {IDC_LBTRXEND_DISCOUNT_RATE, m_edDiscountRate},
                 {IDC_LBTRXEND_CARD_NAME, m_edCardName}, {IDC_LBTRXEND_CARD_AMOUNT, m_edCardAmount},
                 {IDC_LBTRXEND_CHEQUE_NAME, m_edChequeName}, {IDC_LBTRXEND_CHEQUE_AMOUNT, m_edChequeAmount},
                 {IDC_LBTRXEND_VOUCHER_NAME, m_edVoucherName}, {IDC_LBTRXEND_VOUCHER_AMOUNT, m_edVoucherAmount},
                 {IDC_LBTRXEND_DEPOSIT_TAKEN, m_edDepositTaken}, {IDC_LBTRXEND_DEPOSIT_RETURNED, m_edDepositReturned},
                 {IDC_LBTRXEND_PAID, m_edPaid}, {IDC_LBTRXEND_CHANGE, m_edChange}});
    m_lines.Attach(*this, IDC_LBTRXEND_LINES_ON,
                   {IDC_LBTRXEND_LINE_COUNT_LABEL, IDC_LBTRXEND_LINE_COUNT, IDC_LBTRXEND_LINES_GROUP,
                    IDC_LBTRXEND_LINE_COUNT_SPIN},
                   IDC_LBTRXEND_LINE_COUNT_SPIN, static_cast<int>(kLineCount),
                   [this](int row, bool inUse) { m_edLines[static_cast<std::size_t>(row)].Enable(inUse); });
    // The surcharge button appears only here, as a control to enable. Its state is not read:
    // ReadTransactionEnd looks at the discount button alone.
    m_discount.Attach(*this, IDC_LBTRXEND_DISCOUNT_ON,
                      {IDC_LBTRXEND_DISCOUNT_GROUP, IDC_LBTRXEND_DISCOUNT, IDC_LBTRXEND_SURCHARGE,
                       IDC_LBTRXEND_DISCOUNT_RATE_LABEL, IDC_LBTRXEND_DISCOUNT_RATE});
    m_card.Attach(*this, IDC_LBTRXEND_CARD_ON,
                  {IDC_LBTRXEND_CARD_LABEL, IDC_LBTRXEND_CARD_AMOUNT_LABEL, IDC_LBTRXEND_CARD_NAME_LABEL,
                   IDC_LBTRXEND_CARD_AMOUNT, IDC_LBTRXEND_CARD_NAME});
    m_cheque.Attach(*this, IDC_LBTRXEND_CHEQUE_ON,
                    {IDC_LBTRXEND_CHEQUE_LABEL, IDC_LBTRXEND_CHEQUE_AMOUNT_LABEL, IDC_LBTRXEND_CHEQUE_NAME_LABEL,
                     IDC_LBTRXEND_CHEQUE_AMOUNT, IDC_LBTRXEND_CHEQUE_NAME});
    m_voucher.Attach(*this, IDC_LBTRXEND_VOUCHER_ON,
                     {IDC_LBTRXEND_VOUCHER_LABEL, IDC_LBTRXEND_VOUCHER_AMOUNT_LABEL, IDC_LBTRXEND_VOUCHER_NAME_LABEL,
                      IDC_LBTRXEND_VOUCHER_AMOUNT, IDC_LBTRXEND_VOUCHER_NAME});
    m_depositTaken.Attach(*this, IDC_LBTRXEND_DEPOSIT_TAKEN_ON,
                          {IDC_LBTRXEND_DEPOSIT_TAKEN_LABEL, IDC_LBTRXEND_DEPOSIT_TAKEN_AMOUNT_LABEL,
                           IDC_LBTRXEND_DEPOSIT_TAKEN});
    m_depositReturned.Attach(*this, IDC_LBTRXEND_DEPOSIT_RETURNED_ON,
                             {IDC_LBTRXEND_DEPOSIT_RETURNED_LABEL, IDC_LBTRXEND_DEPOSIT_RETURNED_AMOUNT_LABEL,
                              IDC_LBTRXEND_DEPOSIT_RETURNED});
    m_paid.Attach(*this, IDC_LBTRXEND_PAID_ON, {IDC_LBTRXEND_PAID_LABEL, IDC_LBTRXEND_PAID});
    m_change.Attach(*this, IDC_LBTRXEND_CHANGE_ON, {IDC_LBTRXEND_CHANGE_LABEL, IDC_LBTRXEND_CHANGE});

    m_lines.Spin().TakeArrowKeys();
    // Set here and not in OnDefaults, so the dialog starts with all lines, while a later press of
    // the defaults button keeps the count the operator has chosen.
    m_lines.Spin().SetPos(static_cast<int>(kLineCount));
    // Runs last because it writes to the edits and switches attached above.
    OnDefaults();
    return true;
}

// Takes a snapshot of the form without changing it. Code and total are read in any case, the other
// parts only while they are switched on. With the discount part on, the surcharge button checked
// and 5.5 typed, the discount becomes {false, "5.5"}.
OlderTransactionEnd CLBTRXENDdialog::ReadTransactionEnd() const {
    OlderTransactionEnd end;
    end.code = m_edCode.Text();
    for (int line = 0; line < m_lines.Count(); ++line) end.lines.push_back(m_edLines[static_cast<std::size_t>(line)].Text());
    end.card = ReadNamedPayment(m_card, m_edCardName, m_edCardAmount);
    end.cheque = ReadNamedPayment(m_cheque, m_edChequeName, m_edChequeAmount);
    end.voucher = ReadNamedPayment(m_voucher, m_edVoucherName, m_edVoucherAmount);
    end.total = m_edTotal.Text();
    // Neither radio button checked counts as a surcharge.
    if (m_discount.IsOn()) end.discount = RateDiscount{m_rbDiscount.IsChecked(), m_edDiscountRate.Text()};
    end.paid = ReadAmount(m_paid, m_edPaid);
    end.depositTaken = ReadAmount(m_depositTaken, m_edDepositTaken);
    end.depositReturned = ReadAmount(m_depositReturned, m_edDepositReturned);
    end.change = ReadAmount(m_change, m_edChange);
    return end;
}

void CLBTRXENDdialog::OnSend() {
    // The library may hold on to the record and its texts until the next confirm, also after
    // this dialog is gone.
    static COlderTransactionEndRecord s_record;
    // Build copies the texts into s_record, so the temporary form may go once the call is over.
    // The record is shared by all dialogs of this class, and each send overwrites the previous
    // one.
    const int result = m_session.Device().O_LBTRXEND(&s_record.Build(ReadTransactionEnd()));
    if (result != 0) m_session.ReportDeviceError(L"LBTRXEND !", result);
}

// The spin position is left as it is.
void CLBTRXENDdialog::OnDefaults() {
    // The texts are set even for parts that are switched off below, so the operator finds a sample
    // value as soon as a part is switched on.
    m_edCode.SetText(L"12A");
    for (std::size_t line = 0; line < kLineCount; ++line) m_edLines[line].SetText(kDefaultLines[line]);
    m_lines.SetChecked(false);
    m_edCardName.SetText(L"Karta");
    m_edCardAmount.SetText(L"1.00");
    m_card.SetChecked(false);
    m_edChequeName.SetText(L"Czek");
    m_edChequeAmount.SetText(L"1.00");
    m_cheque.SetChecked(false);
    m_edVoucherName.SetText(L"Bon");
    m_edVoucherAmount.SetText(L"1.00");
    m_voucher.SetChecked(false);
    m_edDepositTaken.SetText(L"5.00");
    m_depositTaken.SetChecked(false);
    m_edDepositReturned.SetText(L"5.00");
    m_depositReturned.SetChecked(false);
    m_edTotal.SetText(L"12.00");
    m_rbDiscount.SetChecked(false);   // an earlier choice of "Dopłata" stays
    m_discount.SetChecked(false);
    m_edDiscountRate.SetText(L"5.5");
    m_paid.SetChecked(false);
    m_edPaid.SetText(L"1.00");
    m_change.SetChecked(false);
    m_edChange.SetText(L"1.00");
}

void CLBTRXENDdialog::OnCancelTransaction() {
    // Takes nothing from the form, so the edits and switches have no effect on a cancel.
    const int result = m_session.Device().O_LBTREXIT();
    if (result != 0) m_session.ReportDeviceError(L"O_LBTREXIT!", result);
}
