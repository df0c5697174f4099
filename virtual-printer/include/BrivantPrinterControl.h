/* The control interface of the virtual printer (BrivantServiceLibrary.dll built from virtual-printer/).
 *
 * Plain C, for a program's own tests in C, C++, C#, Delphi or Python: the functions below are
 * exported by the virtual printer beside its 53 device functions, in the same calling convention
 * (__cdecl: the caller removes the arguments), and bound by name like them. A real device library
 * does not have them: look them up with GetProcAddress and treat a missing one as "no interface".
 *
 * Every function returns 0 on success or one of the VP_E_ codes; a refused call changes nothing.
 * VP_GetLastError gives the code and the text of the last refused control call. Texts in and out
 * are UTF-16 (wchar_t) except the records, which keep the device library's Windows-1250 texts.
 * Records are byte-packed like the device library's; a pointer takes 4 bytes in a 32-bit program
 * and 8 in a 64-bit one.
 */
#ifndef BRIVANT_PRINTER_CONTROL_H
#define BRIVANT_PRINTER_CONTROL_H

#include <stddef.h>
#include <stdint.h>
#include <wchar.h>

#ifdef __cplusplus
extern "C" {
#endif

#ifdef BRIVANT_PRINTER_CONTROL_EXPORTS
#define VP_API __declspec(dllexport) int32_t __cdecl
#else
#define VP_API __declspec(dllimport) int32_t __cdecl
#endif

/* Results. */
#define VP_OK 0
#define VP_E_UNKNOWN_FAULT (-101)       /* not one of the VP_FAULT_ values */
#define VP_E_BAD_VALUE (-102)           /* a value outside what its argument takes, or a null pointer */
#define VP_E_CLOCK_RANGE (-103)         /* a clock outside 1950-01-01 00:00:00 to 2049-12-31 23:59:59 */
#define VP_E_CLOCK_BEFORE_RECORD (-104) /* a clock before the last fiscal memory record or the open day's first sale */
#define VP_E_BAD_STATUS (-105)          /* a status field that cannot be read (a rate, an amount, a date) */
#define VP_E_STATUS_CONTRADICTS (-106)  /* status counters that contradict each other */
#define VP_E_NOT_A_SNAPSHOT (-107)      /* a file that is not a snapshot, or a damaged one */
#define VP_E_NEWER_SNAPSHOT (-108)      /* a snapshot of a newer version of the virtual printer */
#define VP_E_FILE (-109)                /* a file that could not be read or written */
#define VP_E_STATE_UNAVAILABLE (-110)   /* the printer's state file is held by another program */
#define VP_E_BUFFER_TOO_SMALL (-111)    /* the text did not fit: *length says how many characters it needs */
#define VP_E_ROLL_MARK (-112)           /* a roll mark from the future, or older than the text kept */

/* Faults, for VP_SetFault and VP_GetFault. */
#define VP_FAULT_PAPER_OUT 1      /* 1: everything that prints fails with -8 */
#define VP_FAULT_COVER_OPEN 2     /* 1: everything that prints fails with -35 */
#define VP_FAULT_NO_ANSWER 3      /* 1: the port opens, but every command fails with -3 */
#define VP_FAULT_LINE_DELAY 4     /* milliseconds each printed line takes, 0 to 10000 */
#define VP_FAULT_LBSERM_MINUS25 5 /* 1: LBSERM answers -25 */

#pragma pack(push, 1)
/* The long status as LBFSTRQ fills it (80 bytes reserved on 32 bits, 144 on 64). */
typedef struct VpLongStatus {
    uint8_t prevSeqError;
    uint8_t mode;
    uint8_t transactionActive;
    uint8_t trf;
    uint8_t unread;
    uint8_t ramClears;
    uint8_t lastRecordYear; /* within its century: 0-49 are 2000-2049, 50-99 are 1950-1999 */
    uint8_t lastRecordMonth;
    uint8_t lastRecordDay;  /* all three 0: no fiscal memory record yet */
    const char* rateText[7]; /* "23.00", "ZW" (exempt) or "--" (not in use) */
    int32_t receipts;        /* every receipt since fiscalization */
    const char* totalizerText[7];
    const char* cash;
    const char* uniqueNumber;
} VpLongStatus;

/* The fiscal memory summary as LBFSTRQ24 fills it. */
typedef struct VpFiscalSummary {
    int32_t fiscalizationYear; /* the full year */
    uint8_t fiscalizationMonth;
    uint8_t fiscalizationDay;
    int32_t dailyRecords;
    int32_t freeRecords;
    int32_t blockedGoods;
    const char* receiptText[7];
} VpFiscalSummary;

/* One fiscal memory record as LBFSTRQ27 fills it; its kind is the byte that LBFSTRQ27 fills
 * beside it: 10 a daily report, 11 a change of rates, 12 a RAM clear, 13 the first sale after one. */
typedef struct VpFiscalRecord {
    int32_t year; /* the full year */
    uint8_t month;
    uint8_t day;
    uint8_t hour;
    uint8_t minute;
    uint8_t second;
    int32_t receiptsOrReason;           /* a daily report's receipts; a RAM clear's reason */
    int32_t cancellationsOrClearNumber; /* a daily report's cancellations; a RAM clear's number */
    int32_t databaseChanges;
    const char* cancellationTotal;
    const char* texts[7]; /* a daily report's totalizers, or the new rates of a change, A to G */
} VpFiscalRecord;
#pragma pack(pop)

/* Switches a fault on (1) or off (0), or sets the line delay in milliseconds; in force at the next call. */
VP_API VP_SetFault(int32_t fault, int32_t value);
VP_API VP_GetFault(int32_t fault, int32_t* value);

/* The printer's clock: the computer's moved by `offsetSeconds`, or the given moment from now on. */
VP_API VP_SetClockOffset(int64_t offsetSeconds);
VP_API VP_SetClock(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second);
VP_API VP_GetClockOffset(int64_t* offsetSeconds);

/* The printer's whole state (RAM, fiscal memory, ini, faults and clock) to one file, and back. */
VP_API VP_SaveSnapshot(const wchar_t* path);
VP_API VP_RestoreSnapshot(const wchar_t* path);

/* Makes this printer the one that a program read: its unique number, rates, receipts, totalizers,
 * cash, RAM clears and last record date from `status`; the fiscalization date, daily records and
 * free records from `summary` (NULL: unknown); the header as LBSETHDR takes it (NULL: kept).
 * The fiscal memory is filled with records that agree with those counters. Set the clock first:
 * a day with sales is taken to be the clock's day. An open receipt is not restored. */
VP_API VP_RestoreStatus(const VpLongStatus* status, const VpFiscalSummary* summary, const char* header);

/* After VP_RestoreStatus: the fiscal memory as a program read it, from its first record to the
 * end mark (`count` records, `kinds[i]` the kind of `records[i]`), in place of the records that
 * VP_RestoreStatus made up. They must agree with the status restored: as many records, RAM clears
 * and daily reports, in the order of their moments from the fiscalization day to the last
 * record's day, and the last change of rates the rates in use. */
VP_API VP_RestoreFiscalRecords(const VpFiscalRecord* records, const uint8_t* kinds, int32_t count);

/* The paper roll: a mark of what was printed so far, and the text printed since a mark (UTF-8
 * lines of 40 columns converted to UTF-16, each ending in CR LF). `length` receives the text's
 * length in characters without the closing zero; with a buffer too small nothing is copied. */
VP_API VP_RollMark(uint64_t* mark);
VP_API VP_ReadRoll(uint64_t mark, wchar_t* text, int32_t capacity, int32_t* length);

/* The code of the last refused control call (0 when the last call succeeded), and its text,
 * cut to `capacity` characters with the closing zero. */
VP_API VP_GetLastError(wchar_t* text, int32_t capacity);

#ifdef __cplusplus
}
#endif

#endif
