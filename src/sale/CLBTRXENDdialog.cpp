#include "sale/CLBTRXENDdialog.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "device/Cp1250.h"
#include "resources/resource.h"
#include "sale/EndDiscountKind.h"

namespace {
constexpr int kMinLines = 1;

constexpr int kLineIds[CLBTRXENDdialog::kLineCount] = {IDC_LBTRXEND_LINE1, IDC_LBTRXEND_LINE2, IDC_LBTRXEND_LINE3,
                                                       IDC_LBTRXEND_LINE4, IDC_LBTRXEND_LINE5};
constexpr const wchar_t* kDefaultLines[CLBTRXENDdialog::kLineCount] = {L"Linia 1", L"Linia 2", L"Linia 3",
                                                                       L"Linia 4", L"Linia 5"};

// Copies the control's whole text into `storage`, which outlives the call, and points there.
const char* Keep(std::string& storage, const fw::CControl& control) {
    storage = ToCp1250(control.Text());
    return storage.c_str();
}

std::uint8_t Flag(bool on) { return on ? 1 : 0; }
}  // namespace

const fw::MessageMap<CLBTRXENDdialog> CLBTRXENDdialog::kMessages{
    .commands = {{IDC_LBTRXEND_SEND, BN_CLICKED, &CLBTRXENDdialog::OnSend},
                 {IDC_LBTRXEND_DEFAULTS, BN_CLICKED, &CLBTRXENDdialog::OnDefaults},
                 {IDC_LBTRXEND_LINES_ON, BN_CLICKED, &CLBTRXENDdialog::OnLinesClicked},
                 {IDC_LBTRXEND_PAID_ON, BN_CLICKED, &CLBTRXENDdialog::OnPaidClicked},
                 {IDC_LBTRXEND_CHANGE_ON, BN_CLICKED, &CLBTRXENDdialog::OnChangeClicked},
                 {IDC_LBTRXEND_CARD_ON, BN_CLICKED, &CLBTRXENDdialog::OnCardClicked},
                 {IDC_LBTRXEND_CHEQUE_ON, BN_CLICKED, &CLBTRXENDdialog::OnChequeClicked},
                 {IDC_LBTRXEND_VOUCHER_ON, BN_CLICKED, &CLBTRXENDdialog::OnVoucherClicked},
                 {IDC_LBTRXEND_DISCOUNT_ON, BN_CLICKED, &CLBTRXENDdialog::OnDiscountClicked},
                 {IDC_LBTRXEND_DEPOSIT_TAKEN_ON, BN_CLICKED, &CLBTRXENDdialog::OnDepositTakenClicked},
                 {IDC_LBTRXEND_DEPOSIT_RETURNED_ON, BN_CLICKED, &CLBTRXENDdialog::OnDepositReturnedClicked},
                 {IDC_LBTRXEND_CLOSE, BN_CLICKED, &CLBTRXENDdialog::OnClose},
                 {IDC_LBTRXEND_CANCEL_TRANSACTION, BN_CLICKED, &CLBTRXENDdialog::OnCancelTransaction}},
    .notifications = {{IDC_LBTRXEND_LINE_COUNT_SPIN, UDN_DELTAPOS, &CLBTRXENDdialog::OnLinesDeltaPos}},
};

// "CAN" stays enabled here: Enter outside a push button and Esc close the dialog.
bool CLBTRXENDdialog::OnInitDialog() {
    const HWND dialog = Hwnd();
    m_edCode.Attach(Item(IDC_LBTRXEND_CODE));
    m_edTotal.Attach(Item(IDC_LBTRXEND_TOTAL));
    m_lines.Attach(dialog, IDC_LBTRXEND_LINES_ON,
                   {IDC_LBTRXEND_LINE_COUNT_LABEL, IDC_LBTRXEND_LINE_COUNT, IDC_LBTRXEND_LINES_GROUP,
                    IDC_LBTRXEND_LINE_COUNT_SPIN});
    m_spinLines.Attach(Item(IDC_LBTRXEND_LINE_COUNT_SPIN));
    for (int line = 0; line < kLineCount; ++line) m_edLines[line].Attach(Item(kLineIds[line]));
    m_discount.Attach(dialog, IDC_LBTRXEND_DISCOUNT_ON,
                      {IDC_LBTRXEND_DISCOUNT_GROUP, IDC_LBTRXEND_DISCOUNT, IDC_LBTRXEND_SURCHARGE,
                       IDC_LBTRXEND_DISCOUNT_RATE_LABEL, IDC_LBTRXEND_DISCOUNT_RATE});
    m_rbDiscount.Attach(Item(IDC_LBTRXEND_DISCOUNT));
    m_edDiscountRate.Attach(Item(IDC_LBTRXEND_DISCOUNT_RATE));
    m_card.Attach(dialog, IDC_LBTRXEND_CARD_ON,
                  {IDC_LBTRXEND_CARD_LABEL, IDC_LBTRXEND_CARD_AMOUNT_LABEL, IDC_LBTRXEND_CARD_NAME_LABEL,
                   IDC_LBTRXEND_CARD_AMOUNT, IDC_LBTRXEND_CARD_NAME});
    m_edCardName.Attach(Item(IDC_LBTRXEND_CARD_NAME));
    m_edCardAmount.Attach(Item(IDC_LBTRXEND_CARD_AMOUNT));
    m_cheque.Attach(dialog, IDC_LBTRXEND_CHEQUE_ON,
                    {IDC_LBTRXEND_CHEQUE_LABEL, IDC_LBTRXEND_CHEQUE_AMOUNT_LABEL, IDC_LBTRXEND_CHEQUE_NAME_LABEL,
                     IDC_LBTRXEND_CHEQUE_AMOUNT, IDC_LBTRXEND_CHEQUE_NAME});
    m_edChequeName.Attach(Item(IDC_LBTRXEND_CHEQUE_NAME));
    m_edChequeAmount.Attach(Item(IDC_LBTRXEND_CHEQUE_AMOUNT));
    m_voucher.Attach(dialog, IDC_LBTRXEND_VOUCHER_ON,
                     {IDC_LBTRXEND_VOUCHER_LABEL, IDC_LBTRXEND_VOUCHER_AMOUNT_LABEL, IDC_LBTRXEND_VOUCHER_NAME_LABEL,
                      IDC_LBTRXEND_VOUCHER_AMOUNT, IDC_LBTRXEND_VOUCHER_NAME});
    m_edVoucherName.Attach(Item(IDC_LBTRXEND_VOUCHER_NAME));
    m_edVoucherAmount.Attach(Item(IDC_LBTRXEND_VOUCHER_AMOUNT));
    m_depositTaken.Attach(dialog, IDC_LBTRXEND_DEPOSIT_TAKEN_ON,
                          {IDC_LBTRXEND_DEPOSIT_TAKEN_LABEL, IDC_LBTRXEND_DEPOSIT_TAKEN_AMOUNT_LABEL,
                           IDC_LBTRXEND_DEPOSIT_TAKEN});
    m_edDepositTaken.Attach(Item(IDC_LBTRXEND_DEPOSIT_TAKEN));
    m_depositReturned.Attach(dialog, IDC_LBTRXEND_DEPOSIT_RETURNED_ON,
                             {IDC_LBTRXEND_DEPOSIT_RETURNED_LABEL, IDC_LBTRXEND_DEPOSIT_RETURNED_AMOUNT_LABEL,
                              IDC_LBTRXEND_DEPOSIT_RETURNED});
    m_edDepositReturned.Attach(Item(IDC_LBTRXEND_DEPOSIT_RETURNED));
    m_paid.Attach(dialog, IDC_LBTRXEND_PAID_ON, {IDC_LBTRXEND_PAID_LABEL, IDC_LBTRXEND_PAID});
    m_edPaid.Attach(Item(IDC_LBTRXEND_PAID));
    m_change.Attach(dialog, IDC_LBTRXEND_CHANGE_ON, {IDC_LBTRXEND_CHANGE_LABEL, IDC_LBTRXEND_CHANGE});
    m_edChange.Attach(Item(IDC_LBTRXEND_CHANGE));

    m_spinLines.TakeArrowKeys();
    m_spinLines.SetRange(kMinLines, kLineCount);
    m_spinLines.SetPos(kLineCount);
    OnDefaults();
    return true;
}

// Everything handed to the library outlives the call and is overwritten by the next confirm;
// a part that is off keeps the texts of the last confirm that sent it.
void CLBTRXENDdialog::OnSend() {
    static O_LBTRXEND_PARAMS s_params{};
    static const char* s_linePointers[kLineCount] = {};
    static std::string s_lines[kLineCount];
    static std::string s_code;
    static std::string s_cardName, s_cardAmount;
    static std::string s_chequeName, s_chequeAmount;
    static std::string s_voucherName, s_voucherAmount;
    static std::string s_total, s_discountRate, s_paid, s_depositTaken, s_depositReturned, s_change;

    for (LB_VALUE* value : {&s_params.total, &s_params.discountValue, &s_params.paid, &s_params.cardAmount,
                            &s_params.chequeAmount, &s_params.voucherAmount, &s_params.depositTakenAmount,
                            &s_params.depositReturnedAmount, &s_params.change}) {
        value->reserved = 0;
    }

    s_params.code = Keep(s_code, m_edCode);
    if (m_lines.IsOn()) {
        const int n = LineCountPosition();
        for (int line = 0; line < n; ++line) s_linePointers[line] = Keep(s_lines[line], m_edLines[line]);
        s_params.lines = s_linePointers;
        s_params.lineCount = static_cast<std::uint8_t>(n);
    } else {
        s_params.lineCount = 0;
    }
    s_params.hasCard = Flag(m_card.IsOn());
    if (m_card.IsOn()) {
        s_params.cardName = Keep(s_cardName, m_edCardName);
        s_params.cardAmount.text = Keep(s_cardAmount, m_edCardAmount);
    }
    s_params.hasCheque = Flag(m_cheque.IsOn());
    if (m_cheque.IsOn()) {
        s_params.chequeName = Keep(s_chequeName, m_edChequeName);
        s_params.chequeAmount.text = Keep(s_chequeAmount, m_edChequeAmount);
    }
    s_params.hasVoucher = Flag(m_voucher.IsOn());
    if (m_voucher.IsOn()) {
        s_params.voucherName = Keep(s_voucherName, m_edVoucherName);
        s_params.voucherAmount.text = Keep(s_voucherAmount, m_edVoucherAmount);
    }
    s_params.total.text = Keep(s_total, m_edTotal);
    if (m_discount.IsOn()) {
        s_params.discountKind = m_rbDiscount.IsChecked() ? kEndDiscountRate : kEndSurchargeRate;   // neither: surcharge
        s_params.discountValue.text = Keep(s_discountRate, m_edDiscountRate);
    } else {
        s_params.discountKind = kEndNoDiscount;
    }
    s_params.hasPaid = Flag(m_paid.IsOn());
    if (m_paid.IsOn()) s_params.paid.text = Keep(s_paid, m_edPaid);
    s_params.hasDepositTaken = Flag(m_depositTaken.IsOn());
    if (m_depositTaken.IsOn()) s_params.depositTakenAmount.text = Keep(s_depositTaken, m_edDepositTaken);
    s_params.hasDepositReturned = Flag(m_depositReturned.IsOn());
    if (m_depositReturned.IsOn()) s_params.depositReturnedAmount.text = Keep(s_depositReturned, m_edDepositReturned);
    s_params.hasChange = Flag(m_change.IsOn());
    if (m_change.IsOn()) s_params.change.text = Keep(s_change, m_edChange);
    s_params.fixed1 = 0;
    s_params.fixed2 = 1;

    const int result = m_session.Device().O_LBTRXEND(&s_params);
    if (result != 0) m_session.ReportDeviceError(L"LBTRXEND !", result);
}

// The spin position is left as it is.
void CLBTRXENDdialog::OnDefaults() {
    m_edCode.SetText(L"12A");
    for (int line = 0; line < kLineCount; ++line) m_edLines[line].SetText(kDefaultLines[line]);
    m_lines.SetOn(false);
    OnLinesClicked();
    m_edCardName.SetText(L"Karta");
    m_edCardAmount.SetText(L"1.00");
    m_card.SetOn(false);
    OnCardClicked();
    m_edChequeName.SetText(L"Czek");
    m_edChequeAmount.SetText(L"1.00");
    m_cheque.SetOn(false);
    OnChequeClicked();
    m_edVoucherName.SetText(L"Bon");
    m_edVoucherAmount.SetText(L"1.00");
    m_voucher.SetOn(false);
    OnVoucherClicked();
    m_edDepositTaken.SetText(L"5.00");
    m_depositTaken.SetOn(false);
    OnDepositTakenClicked();
    m_edDepositReturned.SetText(L"5.00");
    m_depositReturned.SetOn(false);
    OnDepositReturnedClicked();
    m_edTotal.SetText(L"12.00");
    m_rbDiscount.SetChecked(false);   // an earlier choice of "Dopłata" stays
    m_discount.SetOn(false);
    OnDiscountClicked();
    m_edDiscountRate.SetText(L"5.5");
    m_paid.SetOn(false);
    OnPaidClicked();
    m_edPaid.SetText(L"1.00");
    m_change.SetOn(false);
    OnChangeClicked();
    m_edChange.SetText(L"1.00");
}

void CLBTRXENDdialog::OnLinesClicked() {
    m_lines.FollowCheckBox();
    EnableLineEdits(m_lines.IsOn() ? LineCountPosition() : 0);
}

// The move is always allowed; at the ends of the range the sum is 0 or 6 and changes nothing.
LRESULT CLBTRXENDdialog::OnLinesDeltaPos(NMHDR& header) {
    const auto& change = reinterpret_cast<const NMUPDOWN&>(header);
    const int next = change.iPos + change.iDelta;
    if (next > 0) EnableLineEdits(next);
    return 0;
}

void CLBTRXENDdialog::OnCancelTransaction() {
    const int result = m_session.Device().O_LBTREXIT();
    if (result != 0) m_session.ReportDeviceError(L"O_LBTREXIT!", result);
}

void CLBTRXENDdialog::EnableLineEdits(int n) {
    if (n > kLineCount) return;
    for (int line = 0; line < kLineCount; ++line) m_edLines[line].Enable(line < n);
}

int CLBTRXENDdialog::LineCountPosition() const {
    return std::clamp(m_spinLines.Pos().value_or(kLineCount), kMinLines, kLineCount);
}
