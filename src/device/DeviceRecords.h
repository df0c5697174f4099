#pragma once
// Every record that crosses into the device library, byte-packed as the library reads it.
// On i686 each size and offset is checked against the library's 32-bit layout; on x86_64
// every pointer field takes 8 bytes, so each record grows by 4 bytes per pointer.
#include <cstddef>
#include <cstdint>

#include "device/RateLetters.h"

#ifdef _WIN64
inline constexpr std::size_t kPointerGrowth = 4;
#else
inline constexpr std::size_t kPointerGrowth = 0;
#endif

// The size of a record that is `size32` bytes with `pointers` pointer fields in the 32-bit layout.
constexpr std::size_t RecordSize(std::size_t size32, std::size_t pointers) {
    return size32 + pointers * kPointerGrowth;
}

#pragma pack(push, 1)

// A number as the text the operator typed; `reserved` is always 0 from this program.
struct LB_VALUE {
    std::int32_t reserved;
    const char* text;
};

// The printer's clock, filled by LBSENDCK.
struct LBSENDCK_PARAMS {
    std::uint8_t year;   // within its century: 0-49 are 2000-2049, 50-99 are 1950-1999
    std::uint8_t month;
    std::uint8_t day;
    std::uint8_t unread[3];
};

// Filled by GetStatus_CashRegister; only statusWord is read by the program.
struct GetStatus_CashRegister_PARAMS {
    std::uint32_t word0;
    std::uint32_t word1;
    std::uint32_t statusWord;
    std::uint32_t word3;
};

// Long status, filled by LBFSTRQ; the texts belong to the library.
struct LBFSTRQ_PARAMS {
    std::uint8_t prevSeqError;
    std::uint8_t mode;
    std::uint8_t transactionActive;
    std::uint8_t trf;
    std::uint8_t unread;
    std::uint8_t ramClears;
    std::uint8_t lastRecordYear;
    std::uint8_t lastRecordMonth;
    std::uint8_t lastRecordDay;
    const char* rateText[device::kRateLetterCount];
    std::int32_t receipts;
    const char* totalizerText[device::kRateLetterCount];
    const char* cash;
    const char* uniqueNumber;
};
// Callers reserve more than the library fills.
inline constexpr std::size_t kLBFSTRQ_ReservedSize = RecordSize(80, 16);

// Status of the older command set, filled by O_LBFSTRQ: the long status without the TRF flag.
struct O_LBFSTRQ_PARAMS {
    std::uint8_t prevSeqError;
    std::uint8_t mode;
    std::uint8_t transactionActive;
    std::uint8_t unread;
    std::uint8_t ramClears;
    std::uint8_t lastRecordYear;
    std::uint8_t lastRecordMonth;
    std::uint8_t lastRecordDay;
    const char* rateText[device::kRateLetterCount];
    std::int32_t receipts;
    const char* totalizerText[device::kRateLetterCount];
    const char* cash;
    const char* uniqueNumber;
};

// Header and VAT rates, handed to LBSETPTU.
struct LBSETPTU_PARAMS {
    std::uint8_t count;      // rates in use, 1 to 7
    std::uint8_t dateFlag;   // 1 when year, month and day are valid
    std::uint8_t year;
    std::uint8_t month;
    std::uint8_t day;
    LB_VALUE* rates;         // one entry per rate letter, A first; null text beyond count
    const char* registerNo;
    const char* cashier;
};

// One sales line, handed to LBTRSLN and O_LBTRSLN.
struct LBTRSLN_PARAMS {
    std::uint8_t lineNo;
    std::uint8_t discountKind;
    const char* name;
    LB_VALUE quantity;
    char ptu;
    LB_VALUE price;
    LB_VALUE gross;
    LB_VALUE discountValue;
};

// A deposit, handed to LBDEP_P, LBDEP_M, LBDEPSTR_P and LBDEPSTR_M.
struct LBDEP_PARAMS {
    LB_VALUE amount;
    const char* number;
    LB_VALUE quantity;
};

#pragma pack(pop)

static_assert(sizeof(LB_VALUE) == RecordSize(8, 1));
static_assert(sizeof(LBSENDCK_PARAMS) == 6);
static_assert(sizeof(GetStatus_CashRegister_PARAMS) == 16);
static_assert(offsetof(GetStatus_CashRegister_PARAMS, statusWord) == 8);
static_assert(sizeof(LBFSTRQ_PARAMS) == RecordSize(77, 16));
static_assert(kLBFSTRQ_ReservedSize >= sizeof(LBFSTRQ_PARAMS));
static_assert(sizeof(O_LBFSTRQ_PARAMS) == RecordSize(76, 16));
static_assert(sizeof(LBSETPTU_PARAMS) == RecordSize(17, 3));
static_assert(sizeof(LBTRSLN_PARAMS) == RecordSize(39, 5));
static_assert(sizeof(LBDEP_PARAMS) == RecordSize(20, 3));

#ifndef _WIN64
// The 32-bit layout, field by field, as the device library reads it.
static_assert(offsetof(LB_VALUE, text) == 4);
static_assert(offsetof(LBSENDCK_PARAMS, month) == 1 && offsetof(LBSENDCK_PARAMS, day) == 2);
static_assert(offsetof(LBFSTRQ_PARAMS, mode) == 1 && offsetof(LBFSTRQ_PARAMS, transactionActive) == 2);
static_assert(offsetof(LBFSTRQ_PARAMS, trf) == 3 && offsetof(LBFSTRQ_PARAMS, ramClears) == 5);
static_assert(offsetof(LBFSTRQ_PARAMS, lastRecordYear) == 6 && offsetof(LBFSTRQ_PARAMS, lastRecordMonth) == 7);
static_assert(offsetof(LBFSTRQ_PARAMS, lastRecordDay) == 8 && offsetof(LBFSTRQ_PARAMS, rateText) == 9);
static_assert(offsetof(LBFSTRQ_PARAMS, receipts) == 37 && offsetof(LBFSTRQ_PARAMS, totalizerText) == 41);
static_assert(offsetof(LBFSTRQ_PARAMS, cash) == 69 && offsetof(LBFSTRQ_PARAMS, uniqueNumber) == 73);
static_assert(kLBFSTRQ_ReservedSize == 80);
static_assert(offsetof(O_LBFSTRQ_PARAMS, rateText) == 8 && offsetof(O_LBFSTRQ_PARAMS, receipts) == 36);
static_assert(offsetof(O_LBFSTRQ_PARAMS, totalizerText) == 40 && offsetof(O_LBFSTRQ_PARAMS, cash) == 68);
static_assert(offsetof(O_LBFSTRQ_PARAMS, uniqueNumber) == 72);
static_assert(offsetof(LBSETPTU_PARAMS, dateFlag) == 1 && offsetof(LBSETPTU_PARAMS, year) == 2);
static_assert(offsetof(LBSETPTU_PARAMS, month) == 3 && offsetof(LBSETPTU_PARAMS, day) == 4);
static_assert(offsetof(LBSETPTU_PARAMS, rates) == 5 && offsetof(LBSETPTU_PARAMS, registerNo) == 9);
static_assert(offsetof(LBSETPTU_PARAMS, cashier) == 13);
static_assert(offsetof(LBTRSLN_PARAMS, discountKind) == 1 && offsetof(LBTRSLN_PARAMS, name) == 2);
static_assert(offsetof(LBTRSLN_PARAMS, quantity) == 6 && offsetof(LBTRSLN_PARAMS, ptu) == 14);
static_assert(offsetof(LBTRSLN_PARAMS, price) == 15 && offsetof(LBTRSLN_PARAMS, gross) == 23);
static_assert(offsetof(LBTRSLN_PARAMS, discountValue) == 31);
static_assert(offsetof(LBDEP_PARAMS, number) == 8 && offsetof(LBDEP_PARAMS, quantity) == 12);
#endif

// ---- Records of the sale end, the reports and the fiscal memory ----

#pragma pack(push, 1)

// The transaction end's extra lines (all their pointers are set) and payment forms, at most.
inline constexpr std::size_t kEndLineCount = 3;
inline constexpr std::size_t kEndPaymentCount = 5;
// The older transaction end's extra lines, at most.
inline constexpr std::size_t kOlderEndLineCount = 5;

// Closes the open receipt on the current command set; handed to LBTRXEND1.
struct LBTRXEND1_PARAMS {
    std::uint8_t lineCount;
    std::uint8_t fixed1;
    std::uint8_t fixed2;
    std::uint8_t fixed3;
    std::uint8_t discountKind;
    std::uint8_t depositTakenCount;
    std::uint8_t depositReturnedCount;
    std::uint8_t hasSystemNumber;
    std::uint8_t paymentCount;
    std::uint8_t hasChange;
    std::uint8_t hasPaid;
    const std::uint8_t* paymentKinds;
    const char* registerNo;
    const char* cashier;
    const char* systemNumber;
    const char* const* lines;                   // kEndLineCount entries
    const char* const* paymentNames;
    const char* const* depositTakenNumbers;
    const LB_VALUE* depositTakenQuantities;
    const char* const* depositReturnedNumbers;
    const LB_VALUE* depositReturnedQuantities;
    LB_VALUE total;
    LB_VALUE dsp;
    LB_VALUE discountValue;
    LB_VALUE paid;
    const LB_VALUE* paymentAmounts;             // between paid and change: the library expects it here
    LB_VALUE change;
    const LB_VALUE* depositTakenAmounts;
    const LB_VALUE* depositReturnedAmounts;
};

// Closes the open receipt on the older command set; handed to O_LBTRXEND.
struct O_LBTRXEND_PARAMS {
    std::uint8_t lineCount;
    std::uint8_t fixed1;
    std::uint8_t fixed2;
    std::uint8_t discountKind;   // device/DiscountCodes.h: 0 none, the end's first two codes
    std::uint8_t hasPaid;
    std::uint8_t hasCard;
    std::uint8_t hasCheque;
    std::uint8_t hasVoucher;
    std::uint8_t hasDepositTaken;
    std::uint8_t hasDepositReturned;
    std::uint8_t hasChange;
    const char* code;
    const char* const* lines;    // kOlderEndLineCount entries
    const char* cardName;
    const char* chequeName;
    const char* voucherName;
    LB_VALUE total;
    LB_VALUE discountValue;
    LB_VALUE paid;
    LB_VALUE cardAmount;
    LB_VALUE chequeAmount;
    LB_VALUE voucherAmount;
    LB_VALUE depositTakenAmount;
    LB_VALUE depositReturnedAmount;
    LB_VALUE change;
};

// The cashier shift report, handed to LBCSHREP2.
struct LBCSHREP2_PARAMS {
    std::uint8_t depositTakenCount;
    std::uint8_t depositReturnedCount;
    std::uint8_t paymentCount;
    std::uint8_t fixed1;
    const std::uint8_t* paymentKinds;
    const char* shift;
    const char* registerNo;
    const char* cashier;
    const char* timeFrom;
    const char* timeTo;
    const char* const* paymentNames;
    const char* const* depositTakenNames;
    const char* const* depositReturnedNames;
    LB_VALUE amount1;
    LB_VALUE amount2;
    LB_VALUE amount3;
    LB_VALUE amount4;
    LB_VALUE amount5;
    const LB_VALUE* paymentAmounts;
    LB_VALUE depositTakenSum;
    const LB_VALUE* depositTakenAmounts;
    LB_VALUE depositReturnedSum;
    const LB_VALUE* depositReturnedAmounts;
    LB_VALUE amount6;
    std::int32_t number1;
    std::int32_t number2;
    std::int32_t number3;
};

// The daily report, handed to LBDAYREP.
struct LBDAYREP_PARAMS {
    std::uint8_t dateFlag;   // 1 when the date below must match the printer's date
    std::uint8_t year;       // within its century
    std::uint8_t month;
    std::uint8_t day;
    const char* registerNo;
    const char* cashier;
};

// The periodic report over a range of dates, handed to LBFSKREP_D.
struct LBFSKREP_D_PARAMS {
    std::uint8_t fromYear;   // within its century
    std::uint8_t fromMonth;
    std::uint8_t fromDay;
    std::uint8_t toYear;
    std::uint8_t toMonth;
    std::uint8_t toDay;
    std::uint8_t fixed1;
    const char* registerNo;
    const char* cashier;
};

// The periodic report over a range of daily records, handed to LBFSKREP_R.
struct LBFSKREP_R_PARAMS {
    std::uint8_t fixed1;
    std::int32_t fromRecord;
    std::int32_t toRecord;
    const char* registerNo;
    const char* cashier;
};

// The cashier report, handed to LBCSHREP.
struct LBCSHREP_PARAMS {
    std::uint8_t fixed1;
    const char* shift;
    const char* cashier;
    const char* registerNo;
};

// Fiscal memory summary, filled by LBFSTRQ24; the texts belong to the library.
struct LBFSTRQ24_PARAMS {
    std::int32_t fiscalizationYear;   // the full year
    std::uint8_t fiscalizationMonth;
    std::uint8_t fiscalizationDay;
    std::int32_t dailyRecords;
    std::int32_t freeRecords;
    std::int32_t blockedGoods;
    const char* receiptText[device::kRateLetterCount];
};
// Callers reserve more than the library fills.
inline constexpr std::size_t kLBFSTRQ24_ReservedSize = RecordSize(48, 7);

// Where LBFSTRQ25 positions the fiscal memory reading: the first record at or after this moment.
struct LBFSTRQ25_PARAMS {
    std::uint8_t reserved;
    std::uint8_t year;       // within its century
    std::uint8_t month;
    std::uint8_t day;
    std::uint8_t hour;
    std::uint8_t minute;
    std::uint8_t second;
};

// One fiscal memory record, filled by LBFSTRQ27; which fields count depends on the record kind.
struct LBFSTRQ27_PARAMS {
    std::int32_t year;       // the full year
    std::uint8_t month;
    std::uint8_t day;
    std::uint8_t hour;
    std::uint8_t minute;
    std::uint8_t second;
    union {
        std::int32_t receipts;     // daily report
        std::int32_t reason;       // RAM clear
    };
    union {
        std::int32_t cancellations;  // daily report
        std::int32_t clearNumber;    // RAM clear
    };
    std::int32_t databaseChanges;
    const char* cancellationTotal;
    union {
        const char* totalizerText[device::kRateLetterCount];  // daily report, rates A to G
        const char* rateText[device::kRateLetterCount];       // change of rates, the new rates A to G
    };
};
// Callers reserve more than the library fills.
inline constexpr std::size_t kLBFSTRQ27_ReservedSize = RecordSize(57, 8);

#pragma pack(pop)

static_assert(sizeof(LBTRXEND1_PARAMS) == RecordSize(103, 18));
static_assert(sizeof(O_LBTRXEND_PARAMS) == RecordSize(103, 14));
static_assert(sizeof(LBCSHREP2_PARAMS) == RecordSize(128, 20));
static_assert(sizeof(LBDAYREP_PARAMS) == RecordSize(12, 2));
static_assert(sizeof(LBFSKREP_D_PARAMS) == RecordSize(15, 2));
static_assert(sizeof(LBFSKREP_R_PARAMS) == RecordSize(17, 2));
static_assert(sizeof(LBCSHREP_PARAMS) == RecordSize(13, 3));
static_assert(sizeof(LBFSTRQ24_PARAMS) == RecordSize(46, 7));
static_assert(kLBFSTRQ24_ReservedSize >= sizeof(LBFSTRQ24_PARAMS));
static_assert(sizeof(LBFSTRQ25_PARAMS) == 7);
static_assert(sizeof(LBFSTRQ27_PARAMS) == RecordSize(53, 8));
static_assert(kLBFSTRQ27_ReservedSize >= sizeof(LBFSTRQ27_PARAMS));

#ifndef _WIN64
// The 32-bit layout of the records above, field by field.
static_assert(offsetof(LBTRXEND1_PARAMS, discountKind) == 4 && offsetof(LBTRXEND1_PARAMS, hasSystemNumber) == 7);
static_assert(offsetof(LBTRXEND1_PARAMS, paymentCount) == 8 && offsetof(LBTRXEND1_PARAMS, hasPaid) == 10);
static_assert(offsetof(LBTRXEND1_PARAMS, paymentKinds) == 11 && offsetof(LBTRXEND1_PARAMS, registerNo) == 15);
static_assert(offsetof(LBTRXEND1_PARAMS, cashier) == 19 && offsetof(LBTRXEND1_PARAMS, systemNumber) == 23);
static_assert(offsetof(LBTRXEND1_PARAMS, lines) == 27 && offsetof(LBTRXEND1_PARAMS, paymentNames) == 31);
static_assert(offsetof(LBTRXEND1_PARAMS, depositTakenNumbers) == 35);
static_assert(offsetof(LBTRXEND1_PARAMS, depositTakenQuantities) == 39);
static_assert(offsetof(LBTRXEND1_PARAMS, depositReturnedNumbers) == 43);
static_assert(offsetof(LBTRXEND1_PARAMS, depositReturnedQuantities) == 47);
static_assert(offsetof(LBTRXEND1_PARAMS, total) == 51 && offsetof(LBTRXEND1_PARAMS, dsp) == 59);
static_assert(offsetof(LBTRXEND1_PARAMS, discountValue) == 67 && offsetof(LBTRXEND1_PARAMS, paid) == 75);
static_assert(offsetof(LBTRXEND1_PARAMS, paymentAmounts) == 83 && offsetof(LBTRXEND1_PARAMS, change) == 87);
static_assert(offsetof(LBTRXEND1_PARAMS, depositTakenAmounts) == 95);
static_assert(offsetof(LBTRXEND1_PARAMS, depositReturnedAmounts) == 99);
static_assert(offsetof(O_LBTRXEND_PARAMS, discountKind) == 3 && offsetof(O_LBTRXEND_PARAMS, hasPaid) == 4);
static_assert(offsetof(O_LBTRXEND_PARAMS, hasCard) == 5 && offsetof(O_LBTRXEND_PARAMS, hasVoucher) == 7);
static_assert(offsetof(O_LBTRXEND_PARAMS, hasDepositReturned) == 9 && offsetof(O_LBTRXEND_PARAMS, hasChange) == 10);
static_assert(offsetof(O_LBTRXEND_PARAMS, code) == 11 && offsetof(O_LBTRXEND_PARAMS, lines) == 15);
static_assert(offsetof(O_LBTRXEND_PARAMS, cardName) == 19 && offsetof(O_LBTRXEND_PARAMS, chequeName) == 23);
static_assert(offsetof(O_LBTRXEND_PARAMS, voucherName) == 27 && offsetof(O_LBTRXEND_PARAMS, total) == 31);
static_assert(offsetof(O_LBTRXEND_PARAMS, discountValue) == 39 && offsetof(O_LBTRXEND_PARAMS, paid) == 47);
static_assert(offsetof(O_LBTRXEND_PARAMS, cardAmount) == 55 && offsetof(O_LBTRXEND_PARAMS, chequeAmount) == 63);
static_assert(offsetof(O_LBTRXEND_PARAMS, voucherAmount) == 71);
static_assert(offsetof(O_LBTRXEND_PARAMS, depositTakenAmount) == 79);
static_assert(offsetof(O_LBTRXEND_PARAMS, depositReturnedAmount) == 87 && offsetof(O_LBTRXEND_PARAMS, change) == 95);
static_assert(offsetof(LBCSHREP2_PARAMS, fixed1) == 3 && offsetof(LBCSHREP2_PARAMS, paymentKinds) == 4);
static_assert(offsetof(LBCSHREP2_PARAMS, shift) == 8 && offsetof(LBCSHREP2_PARAMS, registerNo) == 12);
static_assert(offsetof(LBCSHREP2_PARAMS, cashier) == 16 && offsetof(LBCSHREP2_PARAMS, timeFrom) == 20);
static_assert(offsetof(LBCSHREP2_PARAMS, timeTo) == 24 && offsetof(LBCSHREP2_PARAMS, paymentNames) == 28);
static_assert(offsetof(LBCSHREP2_PARAMS, depositTakenNames) == 32);
static_assert(offsetof(LBCSHREP2_PARAMS, depositReturnedNames) == 36);
static_assert(offsetof(LBCSHREP2_PARAMS, amount1) == 40 && offsetof(LBCSHREP2_PARAMS, amount5) == 72);
static_assert(offsetof(LBCSHREP2_PARAMS, paymentAmounts) == 80 && offsetof(LBCSHREP2_PARAMS, depositTakenSum) == 84);
static_assert(offsetof(LBCSHREP2_PARAMS, depositTakenAmounts) == 92);
static_assert(offsetof(LBCSHREP2_PARAMS, depositReturnedSum) == 96);
static_assert(offsetof(LBCSHREP2_PARAMS, depositReturnedAmounts) == 104);
static_assert(offsetof(LBCSHREP2_PARAMS, amount6) == 108 && offsetof(LBCSHREP2_PARAMS, number1) == 116);
static_assert(offsetof(LBCSHREP2_PARAMS, number2) == 120 && offsetof(LBCSHREP2_PARAMS, number3) == 124);
static_assert(offsetof(LBDAYREP_PARAMS, day) == 3 && offsetof(LBDAYREP_PARAMS, registerNo) == 4);
static_assert(offsetof(LBDAYREP_PARAMS, cashier) == 8);
static_assert(offsetof(LBFSKREP_D_PARAMS, toYear) == 3 && offsetof(LBFSKREP_D_PARAMS, fixed1) == 6);
static_assert(offsetof(LBFSKREP_D_PARAMS, registerNo) == 7 && offsetof(LBFSKREP_D_PARAMS, cashier) == 11);
static_assert(offsetof(LBFSKREP_R_PARAMS, fromRecord) == 1 && offsetof(LBFSKREP_R_PARAMS, toRecord) == 5);
static_assert(offsetof(LBFSKREP_R_PARAMS, registerNo) == 9 && offsetof(LBFSKREP_R_PARAMS, cashier) == 13);
static_assert(offsetof(LBCSHREP_PARAMS, shift) == 1 && offsetof(LBCSHREP_PARAMS, cashier) == 5);
static_assert(offsetof(LBCSHREP_PARAMS, registerNo) == 9);
static_assert(offsetof(LBFSTRQ24_PARAMS, fiscalizationMonth) == 4 && offsetof(LBFSTRQ24_PARAMS, dailyRecords) == 6);
static_assert(offsetof(LBFSTRQ24_PARAMS, freeRecords) == 10 && offsetof(LBFSTRQ24_PARAMS, blockedGoods) == 14);
static_assert(offsetof(LBFSTRQ24_PARAMS, receiptText) == 18 && kLBFSTRQ24_ReservedSize == 48);
static_assert(offsetof(LBFSTRQ25_PARAMS, year) == 1 && offsetof(LBFSTRQ25_PARAMS, second) == 6);
static_assert(offsetof(LBFSTRQ27_PARAMS, month) == 4 && offsetof(LBFSTRQ27_PARAMS, second) == 8);
static_assert(offsetof(LBFSTRQ27_PARAMS, receipts) == 9 && offsetof(LBFSTRQ27_PARAMS, cancellations) == 13);
static_assert(offsetof(LBFSTRQ27_PARAMS, reason) == 9 && offsetof(LBFSTRQ27_PARAMS, clearNumber) == 13);
static_assert(offsetof(LBFSTRQ27_PARAMS, databaseChanges) == 17);
static_assert(offsetof(LBFSTRQ27_PARAMS, cancellationTotal) == 21);
static_assert(offsetof(LBFSTRQ27_PARAMS, totalizerText) == 25 && kLBFSTRQ27_ReservedSize == 57);
static_assert(offsetof(LBFSTRQ27_PARAMS, rateText) == 25);
#endif
