/*
 * Sends one LBCSHREP2 record filled with fixed sample values. The static lists of names, kinds and
 * amounts are set up first, then the record is cleared and pointed at them, and a nonzero result
 * is reported through the session.
 */
#include "reports/FormPrintoutSample.h"

#include <cstdint>
#include <iterator>

#include "device/DeviceRecords.h"
#include "device/DeviceSession.h"
#include "device/PaymentKinds.h"
#include "reports/ReportSample.h"

namespace {

// Wraps a text as an LB_VALUE whose first member is 0; the amounts travel as text, not as numbers.
constexpr LB_VALUE Value(const char* text) { return LB_VALUE{0, text}; }

}  // namespace

// The lists belong together by position: payment i has kind i, name i and amount i. Every
// list lives as long as the record, so no pointer in it is ever left dangling.
void PrintFormPrintoutSample(const CDeviceSession& session) {
    static const std::uint8_t s_paymentKinds[] = {kPaymentCard, kPaymentCheque};
    static const char* const s_paymentNames[] = {"Karta1", "Czek1"};
    static const LB_VALUE s_paymentAmounts[] = {Value("3.14"), Value("6.67")};
    static const char* const s_depositTakenNames[] = {"Kaucja pobr. 1", "Kaucja pobr. 2", "Kaucja pobr. 3"};
    static const LB_VALUE s_depositTakenAmounts[] = {Value("1"), Value("2"), Value("3")};
    static const char* const s_depositReturnedNames[] = {"Kaucja zwr. 1", "Kaucja zwr. 2"};
    static const LB_VALUE s_depositReturnedAmounts[] = {Value("2"), Value("3")};
    static LBCSHREP2_PARAMS s_params{};

    // Starts each call from zeros, so a field not assigned below goes out as 0 or null.
    s_params = LBCSHREP2_PARAMS{};
    // The counts come from the name lists: 3 deposits taken, 2 returned and 2 payments. The amount
    // and kind lists must be at least as long, or the count would run past their end.
    s_params.depositTakenCount = static_cast<std::uint8_t>(std::size(s_depositTakenNames));
    s_params.depositReturnedCount = static_cast<std::uint8_t>(std::size(s_depositReturnedNames));
    s_params.paymentCount = static_cast<std::uint8_t>(std::size(s_paymentNames));
    s_params.fixed1 = 1;
    s_params.paymentKinds = s_paymentKinds;
    s_params.shift = kSampleShift;
    s_params.registerNo = kSampleShiftRegisterNo;
    s_params.cashier = kSampleShiftCashier;
    s_params.timeFrom = "02:03:04 08:01";
    s_params.timeTo = "02:03:04 17:00";
    s_params.paymentNames = s_paymentNames;
    s_params.depositTakenNames = s_depositTakenNames;
    s_params.depositReturnedNames = s_depositReturnedNames;
    s_params.amount1 = Value("567.89");
    s_params.amount2 = Value("345.67");
    s_params.amount3 = Value("543.21");
    s_params.amount4 = Value("234.56");
    s_params.amount5 = Value("123.45");
    s_params.paymentAmounts = s_paymentAmounts;
    // Typed by hand, not computed: 1 + 2 + 3 = 6 here and 2 + 3 = 5 for the returned deposits.
    // Changing a list amount means changing its sum.
    s_params.depositTakenSum = Value("6");
    s_params.depositTakenAmounts = s_depositTakenAmounts;
    s_params.depositReturnedSum = Value("5");
    s_params.depositReturnedAmounts = s_depositReturnedAmounts;
    s_params.amount6 = Value("12.3");
    s_params.number1 = 777;
    s_params.number2 = 13;
    s_params.number3 = 14;

    const int result = session.Device().LBCSHREP2(&s_params);
    if (result != 0) session.ReportDeviceError(L"LBCSHREP2", result);
}
