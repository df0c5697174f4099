#pragma once
// Every record that crosses into the device library, byte-packed as the library reads it.
// On i686 each size and offset is checked against the library's 32-bit layout; on x86_64
// every pointer field takes 8 bytes, so each record grows by 4 bytes per pointer.
#include <cstddef>
#include <cstdint>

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
    const char* rateText[7];
    std::int32_t receipts;
    const char* totalizerText[7];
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
    const char* rateText[7];
    std::int32_t receipts;
    const char* totalizerText[7];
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
    LB_VALUE* rates;         // seven entries, A first; null text beyond count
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
