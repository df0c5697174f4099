#pragma once
// The library's result codes: 0 is success, every error is negative.
namespace vp {

enum ErrorCode : int {
    kOk = 0,
    kPortNotOpen = -1,
    kPortOpenFailed = -2,
    kNoAnswer = -3,
    kNotSupported = -4,
    kMissingArgument = -5,
    kBadArgument = -6,
    kNotAnAmount = -7,
    kPaperOut = -8,
    kNoTransaction = -10,
    kTransactionOpen = -11,
    kNotDuringTransaction = -12,
    kTooManyLines = -13,
    kRateNotInUse = -14,
    kGrossMismatch = -15,
    kBadDiscount = -16,
    kTotalMismatch = -17,
    kPaymentMismatch = -18,
    kChangeMismatch = -19,
    kDspMismatch = -20,
    kDepositMismatch = -21,
    kEmptyTransaction = -22,
    kDateMismatch = -23,
    kDailyReportRequired = -24,
    kErrorModeAlreadySet = -25,
    kNoSuchRecord = -26,
    kFiscalMemoryFull = -27,
    kTextTooLong = -28,
    kBadDate = -29,
    kBadRates = -30,
    kDiscountExceedsLetters = -31,
    kBooksMismatch = -32,
    kStateNotSaved = -33,
    kStateUnavailable = -34,
    kCoverOpen = -35,
};

// The Polish text of a code; an unknown code has a text of its own.
const wchar_t* ErrorText(int code);

}  // namespace vp
